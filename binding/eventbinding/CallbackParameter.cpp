/*
 * Produces the value of one call argument: a set _isStatic wins even when a binding is also
 * present, and with neither a static text nor a binding the result is none.
 */
#include "binding/eventbinding/CallbackParameter.h"

#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

DROPSTEP_REFLECT_CLASS(CallbackParameter, "Tether.DataBinding.CallbackParameter", engine::Object) {
    type.Authored<&CallbackParameter::_isStatic>("_isStatic")
        .Authored<&CallbackParameter::_staticValue>("_staticValue")
        .Authored<&CallbackParameter::_binding>("_binding")
        .Property<&CallbackParameter::IsStatic, &CallbackParameter::SetIsStatic>("IsStatic")
        .Property<&CallbackParameter::StaticValue, &CallbackParameter::SetStaticValue>("StaticValue")
        .Property<&CallbackParameter::Binding, &CallbackParameter::SetBinding>("Binding");
}

DynamicValue CallbackParameter::GetValue() const {
    if (_isStatic) return DynamicValue(_staticValue);
    if (!_binding) return {};
    // The refresh has to precede the read, so the argument reflects the source at the time of the
    // call.
    _binding->Refresh();
    return _binding->Value();
}

void CallbackParameter::Dispose() {
    if (_binding) _binding->Dispose();
}

}  // namespace Tether::DataBinding
