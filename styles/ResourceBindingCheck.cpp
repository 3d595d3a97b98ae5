/*
 * Reports what would keep a ResourceBinding from applying its named resource, and passes over
 * components of other types.
 */
#include "styles/ResourceBindingCheck.h"

#include <algorithm>

#include "platform/core/Objects.h"
#include "styles/ResourceBinding.h"

namespace Hueset {

void CheckResourceBinding(const engine::Component& component, Tether::Diagnostics::BindingReport& report) {
    const auto* binding = dynamic_cast<const ResourceBinding*>(&component);
    if (!binding) return;
    report.CheckEndpoint(component, "target", binding->Target().get());
    const ResourceDictionary* dictionary = binding->Dictionary().get();
    // Uses the same fallback as UpdateTarget, but keeps the result local because the binding is
    // const here. The report thus looks at the dictionary the binding would find.
    if (!dictionary) dictionary = engine::FindFirstInScenes<ResourceDictionary>().get();
    const std::string resource = "resource '" + binding->ResourceName() + "'";
    if (!dictionary) {
        report.Fail(component, resource, "no resource dictionary in the loaded scenes");
        return;
    }
    const auto keys = dictionary->GetKeys(binding->ResourceType());
    if (std::find(keys.begin(), keys.end(), binding->ResourceName()) == keys.end())
        report.Fail(component, resource, "no such key in the dictionary's table; the default applies");
}

}  // namespace Hueset
