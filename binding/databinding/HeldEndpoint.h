#pragma once
// An endpoint a compiled binding holds inline in place of the endpoint object: its settings,
// while the binding's flat record holds its member and value. A binding copying one plain
// field into another holds both of its endpoints so once no one else can reach them (only
// its list holds them, nobody listens to them, no setting observable was made, no change is
// left uncommitted, no property path is forced); the idle binding is then one object. The endpoint is made again, with
// the same settings, member and value, whenever a caller asks for the lists.
#include <memory>

#include "binding/common/PlainSettings.h"
#include "binding/databinding/BindingEndpoint.h"
#include "binding/databinding/FlatMember.h"

namespace Tether::DataBinding {

class HeldEndpoint {
public:
    HeldEndpoint() = default;
    // Takes the settings of an endpoint that CanHold allows.
    explicit HeldEndpoint(const BindingEndpoint& endpoint);

    // Whether the endpoint can be let go for a held one: `member` is its field as the record
    // reads it, and knows its value unless the endpoint holds none.
    static bool CanHold(const std::shared_ptr<BindingEndpoint>& endpoint, const FlatMember& member);
    // The endpoint again: these settings, `member`'s holder and field reached, its value
    // committed.
    std::shared_ptr<BindingEndpoint> Make(const FlatMember& member) const;

private:
    Common::SceneObjectSetting object_;
    Common::TextSetting componentName_;
    Common::TextSetting path_;
};

}  // namespace Tether::DataBinding
