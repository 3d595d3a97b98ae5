#pragma once
// The data context of a subtree of the UI: an inheritable dynamic value. Endpoints inside the
// subtree reach it as component "BindingContext", member path "Value...". A context may also
// take its value from an endpoint of its own: once that endpoint has a path, the context
// follows it and drops any inheritance as soon as an inherited value is present.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>

#include "binding/common/DynamicValue.h"
#include "binding/databinding/BindingEndpoint.h"
#include "binding/databinding/Inheritable.h"

namespace Tether::DataBinding {

class BindingContext : public Inheritable<DynamicValue> {
    DROPSTEP_OBJECT(BindingContext)
public:
    BindingContext();
    ~BindingContext() override;

    const std::shared_ptr<BindingEndpoint>& ValueSourceEndpoint() const { return _valueSourceEndpoint; }

    void OnFrame() override;
    // Authoring: a fresh value-source endpoint.
    void OnSettingsReset() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ValueSourceChanged(Common::ValueChangedEventArgs<DynamicValue>& args);

    std::shared_ptr<BindingEndpoint> _valueSourceEndpoint;
};

}  // namespace Tether::DataBinding
