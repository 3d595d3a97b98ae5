#pragma once
// Keeps members of scene objects in step: a list of source endpoints, a list of target
// endpoints, a direction, and optionally a converter named by its full type name with a text
// parameter. Each update refreshes the endpoints it reads; when one changed (or the update is
// forced) the other side is written, then the read endpoints are committed. The converter
// settings are plain values whose observables are made only when asked for; the converter is
// made once and kept until its name changes.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <string>

#include "binding/common/DynamicValue.h"
#include "binding/common/IDisposable.h"
#include "binding/common/PersistedObservables.h"
#include "binding/common/PlainSettings.h"
#include "binding/databinding/BindingDirections.h"
#include "binding/databinding/BindingEndpoint.h"
#include "binding/databinding/UpdateDirection.h"
#include "platform/reflect/PersistenceCallbacks.h"

namespace Tether::DataBinding {

class Binding : public engine::Object, public Common::IDisposable, public engine::PersistenceCallbacks {
    DROPSTEP_OBJECT(Binding)
public:
    Binding();
    ~Binding() override;

    BindingDirections BindingDirection() const { return _direction; }
    void SetBindingDirection(BindingDirections direction) { _direction = direction; }

    // The converter, created from ConverterName on first use and kept until the name changes.
    const DynamicValue& Converter();
    void SetConverter(DynamicValue converter);

    BindingEndpoint::List& SourceEndpoints() { return _sourceEndpoints; }
    BindingEndpoint::List& TargetEndpoints() { return _targetEndpoints; }
    // The setting observables, both made on the first request for either from the settings
    // held; from then on they are the settings.
    const std::shared_ptr<Common::ObservableString>& ConverterName() const { return Observables().name; }
    const std::shared_ptr<Common::ObservableString>& ConverterParameter() const { return Observables().parameter; }

    bool IsActive() const { return _isActive; }
    // Either way the next update is forced.
    void SetIsActive(bool active);

    bool Update() { return Update(_forceInitialUpdate); }
    bool Update(bool forceUpdate) {
        if (!_isActive) return false;
        const bool result = UpdateInDirection(forceUpdate);
        _forceInitialUpdate = false;
        return result;
    }

    void Dispose() override;
    void OnBeforePersist() override;
    void OnAfterLoad() override;

private:
    struct SettingObservables {
        std::shared_ptr<Common::ObservableString> name;
        std::shared_ptr<Common::ObservableString> parameter;
    };
    // What a converter needs, made when the first write finds a converter named (or one is set).
    struct Conversion {
        DynamicValue converter;
        // The name was empty when last looked up, so no converter is made until it changes. An
        // unknown name is looked up (and reported) again at every write.
        bool noConverterNamed = false;
        // The converter parameter as handed to converters, copied from its setting when first
        // needed after a change.
        bool parameterCurrent = false;
        DynamicValue parameter;
    };
    SettingObservables& Observables() const;
    const std::string& ConverterNameText() const;
    const std::string& ConverterParameterText() const;
    Conversion& Converting();

    bool UpdateInDirection(bool forceUpdate) {
        switch (_direction) {
            case BindingDirections::SourceToTarget:
                return UpdateBindingEndpoints(_sourceEndpoints, _targetEndpoints, forceUpdate,
                                              UpdateDirection::ToTarget);
            case BindingDirections::TargetToSource:
                return UpdateBindingEndpoints(_targetEndpoints, _sourceEndpoints, forceUpdate,
                                              UpdateDirection::ToSource);
            case BindingDirections::Both:
                // Sources win: the targets are examined only when no source changed, never forced.
                return UpdateBindingEndpoints(_sourceEndpoints, _targetEndpoints, forceUpdate,
                                              UpdateDirection::ToTarget) ||
                       UpdateBindingEndpoints(_targetEndpoints, _sourceEndpoints, false, UpdateDirection::ToSource);
        }
        return false;
    }
    // Refreshes every read endpoint; on a change (or when forced) writes the other side and
    // commits the read endpoints. The idle path stays inline: one refresh per endpoint.
    bool UpdateBindingEndpoints(const BindingEndpoint::List& readEndpoints, const BindingEndpoint::List& writeEndpoints,
                                bool forceUpdate, UpdateDirection direction) {
        bool changed = false;
        for (const auto& endpoint : readEndpoints) changed |= endpoint->Refresh();
        if (changed || forceUpdate) WriteAndCommit(readEndpoints, writeEndpoints, forceUpdate, direction);
        return changed;
    }
    void WriteAndCommit(const BindingEndpoint::List& readEndpoints, const BindingEndpoint::List& writeEndpoints,
                        bool forceUpdate, UpdateDirection direction);
    const DynamicValue& Parameter();
    // The settings were replaced: the converter and its parameter are found again.
    void ForgetSettings();
    static DynamicValue InstanciateConverter(const std::string& converterTypeName);
    void Subscribe() const;
    void Unsubscribe();
    void ConverterName_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e);
    void ConverterParameter_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e);

    // What an update touches comes first.
    bool _isActive = false;
    bool _forceInitialUpdate = true;
    // Disposed: observables made from now on are not subscribed to.
    bool disposed_ = false;
    BindingDirections _direction = BindingDirections::SourceToTarget;
    BindingEndpoint::List _sourceEndpoints;
    BindingEndpoint::List _targetEndpoints;
    // None until a write needs it.
    std::unique_ptr<Conversion> conversion_;
    Common::TextSetting _converterName;
    Common::TextSetting _converterParameter;
    // Made on first request; none before.
    mutable std::unique_ptr<SettingObservables> observables_;
};

}  // namespace Tether::DataBinding
