/*
 * Ties one shared binding to the life of a scene component: frame callbacks are passed on to it,
 * and resetting the settings replaces it. The pointer is tested before every call on it.
 */
#include "binding/databinding/BindingBehaviour.h"

#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

DROPSTEP_REFLECT_CLASS(BindingBehaviour, "Tether.DataBinding.BindingBehaviour", engine::Component) {
    type.Authored<&BindingBehaviour::_binding>("_binding")
        .Property<&BindingBehaviour::Binding>("Binding")
        .Method<&BindingBehaviour::AddSource>("AddSource")
        .Method<&BindingBehaviour::AddTarget>("AddTarget");
}

BindingBehaviour::BindingBehaviour() : _binding(std::make_shared<DataBinding::Binding>()) {}

void BindingBehaviour::OnFirstFrame() {
    if (_binding) _binding->SetIsActive(true);
}

void BindingBehaviour::OnAfterFrame() {
    if (_binding) _binding->Update();
}

void BindingBehaviour::OnRemove() {
    if (_binding) _binding->Dispose();
}

void BindingBehaviour::OnSettingsReset() {
    if (_binding) _binding->Dispose();
    _binding = std::make_shared<DataBinding::Binding>();
    AddSource();
    AddTarget();
}

void BindingBehaviour::AddSource() {
    // Asking for the list through a non-const binding also has the record made again, so the
    // appended endpoint is seen at the next update.
    if (_binding) AddEndpoint(_binding->SourceEndpoints());
}

void BindingBehaviour::AddTarget() {
    if (_binding) AddEndpoint(_binding->TargetEndpoints());
}

void BindingBehaviour::AddEndpoint(BindingEndpoint::List& endpoints) {
    // With both texts empty no member is built, so the endpoint writes nothing until a path is
    // set.
    endpoints.push_back(std::make_shared<BindingEndpoint>(OwnerRef(), std::string(), std::string()));
}

}  // namespace Tether::DataBinding
