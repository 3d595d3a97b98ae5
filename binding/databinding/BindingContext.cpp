/*
 * Feeds an inheritable value from an endpoint of the context's own. Each frame the endpoint is
 * refreshed first, and a change is taken over at once; otherwise the inheriting base has its turn,
 * unless a source path is set while the context still inherits.
 */
#include "binding/databinding/BindingContext.h"

#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

DROPSTEP_REFLECT_CLASS(BindingContext, "Tether.DataBinding.BindingContext", engine::Component) {
    type.Authored<&BindingContext::_valueSourceEndpoint>("_valueSourceEndpoint")
        .Property<&BindingContext::Value, &BindingContext::SetValue>("Value")
        .Property<&BindingContext::IsInheriting, &BindingContext::SetIsInheriting>("IsInheriting");
}

BindingContext::BindingContext() : _valueSourceEndpoint(std::make_shared<BindingEndpoint>()) { Subscribe(); }

BindingContext::~BindingContext() { Unsubscribe(); }

void BindingContext::Subscribe() {
    if (_valueSourceEndpoint) _valueSourceEndpoint->OnValueChanged.Add(this, &BindingContext::ValueSourceChanged);
}

void BindingContext::Unsubscribe() {
    if (_valueSourceEndpoint) _valueSourceEndpoint->OnValueChanged.Remove(this, &BindingContext::ValueSourceChanged);
}

void BindingContext::OnFrame() {
    BindingEndpoint* source = _valueSourceEndpoint.get();
    if (source && source->Refresh()) {
        source->Commit();
        SetValue(source->Value());
        return;
    }
    // Read as text: asking for the setting's observable would make all three of them.
    const bool hasSourcePath = source && !source->PathText().empty();
    if (!IsInheriting() || !hasSourcePath) {
        Inheritable::OnFrame();
        return;
    }
    // Reached only when the context inherits although its endpoint has a path and reported no
    // change: the value is set to none and the base's frame step is skipped.
    SetValue(DynamicValue());
}

void BindingContext::OnSettingsReset() {
    engine::Log::Info("Reset");
    // Must come before the replacement, since it works on the current pointer; the old endpoint
    // would otherwise keep this handler.
    Unsubscribe();
    _valueSourceEndpoint = std::make_shared<BindingEndpoint>();
    Subscribe();
}

void BindingContext::ValueSourceChanged(Common::ValueChangedEventArgs<DynamicValue>&) {
    SetValue(_valueSourceEndpoint->Value());
}

}  // namespace Tether::DataBinding
