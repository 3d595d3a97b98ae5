#include "binding/databinding/Binding.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

DROPSTEP_REFLECT_CLASS(Binding, "Tether.DataBinding.Binding", engine::Object) {
    type.Authored<&Binding::_sourceEndpoints>("_sourceEndpoints")
        .Authored<&Binding::_targetEndpoints>("_targetEndpoints")
        .Authored<&Binding::_converterName>("_converterName")
        .Authored<&Binding::_converterParameter>("_converterParameter")
        .Authored<&Binding::_direction>("_direction")
        .Property<&Binding::BindingDirection, &Binding::SetBindingDirection>("BindingDirection")
        .Property<&Binding::ConverterName>("ConverterName")
        .Property<&Binding::ConverterParameter>("ConverterParameter")
        .Property<&Binding::IsActive, &Binding::SetIsActive>("IsActive");
}

Binding::Binding()
    : _converterName(std::make_shared<Common::ObservableString>()),
      _converterParameter(std::make_shared<Common::ObservableString>()) {
    Subscribe();
}

Binding::~Binding() { Unsubscribe(); }

void Binding::Subscribe() {
    if (_converterName) _converterName->OnValueChanged.Add(this, &Binding::ConverterName_OnValueChanged);
    if (_converterParameter) _converterParameter->OnValueChanged.Add(this, &Binding::ConverterParameter_OnValueChanged);
}

void Binding::Unsubscribe() {
    if (_converterName) _converterName->OnValueChanged.Remove(this, &Binding::ConverterName_OnValueChanged);
    if (_converterParameter)
        _converterParameter->OnValueChanged.Remove(this, &Binding::ConverterParameter_OnValueChanged);
}

void Binding::OnAfterLoad() {
    // The handlers belong on the setting observables held now, once each; an endpoint
    // authored as null is no endpoint.
    Unsubscribe();
    Subscribe();
    ForgetSettings();
    const auto absent = [](const auto& endpoint) { return !endpoint; };
    std::erase_if(_sourceEndpoints, absent);
    std::erase_if(_targetEndpoints, absent);
}

const DynamicValue& Binding::Converter() {
    if (_converter.IsNone() && !noConverterNamed_ && _converterName) {
        const std::string& name = _converterName->Value();
        _converter = InstanciateConverter(name);
        noConverterNamed_ = name.empty();
    }
    return _converter;
}

const DynamicValue& Binding::Parameter() {
    if (parameterCurrent_) return parameter_;
    if (_converterParameter)
        parameter_.Assign(_converterParameter->Value());
    else
        parameter_.Reset();
    parameterCurrent_ = true;
    return parameter_;
}

void Binding::ForgetSettings() {
    noConverterNamed_ = false;
    parameterCurrent_ = false;
}

void Binding::SetIsActive(bool active) {
    _isActive = active;
    _forceInitialUpdate = true;
}

void Binding::WriteAndCommit(const BindingEndpoint::List& readEndpoints, const BindingEndpoint::List& writeEndpoints,
                             bool forceUpdate, UpdateDirection direction) {
    const DynamicValue& converter = Converter();
    const DynamicValue& parameter = Parameter();
    for (const auto& endpoint : writeEndpoints)
        endpoint->Update(readEndpoints, converter, parameter, direction, forceUpdate);
    for (const auto& endpoint : readEndpoints) endpoint->Commit();
}

DynamicValue Binding::InstanciateConverter(const std::string& converterTypeName) {
    if (converterTypeName.empty()) return {};
    const auto* type = engine::reflect::TypeRegistry::FindByFullName(converterTypeName);
    if (type && type->HasFactory()) return DynamicValue(type->Create());
    engine::Log::Info("Unable to create a converter of type '" + converterTypeName + "'.");
    return {};
}

void Binding::Dispose() {
    Unsubscribe();
    for (const auto& endpoint : _sourceEndpoints) endpoint->Dispose();
    for (const auto& endpoint : _targetEndpoints) endpoint->Dispose();
}

void Binding::ConverterName_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e) {
    _converter.Reset();
    noConverterNamed_ = false;
    Update(true);
    e.SetHandled(true);
}

void Binding::ConverterParameter_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e) {
    parameterCurrent_ = false;
    Update(true);
    e.SetHandled(true);
}

}  // namespace Tether::DataBinding
