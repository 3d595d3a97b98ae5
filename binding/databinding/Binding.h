#pragma once
// Keeps members of scene objects in step: a list of source endpoints, a list of target
// endpoints, a direction, and optionally a converter named by its full type name with a text
// parameter. Each update refreshes the endpoints it reads; when one changed (or the update is
// forced) the other side is written, then the read endpoints are committed. The converter
// settings are plain values whose observables are made only when asked for; the converter is
// made once and kept until its name changes.
// A binding of one source and one target endpoint is compiled on its first update into a flat
// record it holds inline: the endpoints' fields as read in place (see FlatMember). Its idle
// update then touches the record and the field read, nothing else; a change is read through
// the endpoint (so its value, change state and events are as before) and, between fields of
// one plain kind with no converter, copied field to field. The record is made again after
// the endpoint lists were asked for to change, an endpoint's settings changed or an endpoint
// was refreshed by another caller, and the converter changed; anything it cannot express is
// updated through the endpoints.
// The object holds what an idle update reads, in one run right after its bases, and the
// authored settings; the rest (the endpoints the record compiled or holds, the converter, the
// setting observables) is a cold part made with it, so that idle bindings lie close together.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "binding/common/DynamicValue.h"
#include "binding/common/IDisposable.h"
#include "binding/common/PersistedObservables.h"
#include "binding/common/PlainSettings.h"
#include "binding/databinding/BindingDirections.h"
#include "binding/databinding/BindingEndpoint.h"
#include "binding/databinding/FlatMember.h"
#include "binding/databinding/HeldEndpoint.h"
#include "binding/databinding/UpdateDirection.h"
#include "platform/reflect/PersistenceCallbacks.h"

namespace Tether::DataBinding {

class Binding : public engine::Object, public Common::IDisposable, public engine::PersistenceCallbacks {
    DROPSTEP_OBJECT(Binding)
public:
    Binding();
    ~Binding() override;

    BindingDirections BindingDirection() const { return _direction; }
    // A new direction compiles the binding anew: what it reads in place depends on it.
    void SetBindingDirection(BindingDirections direction) {
        if (direction == _direction) return;
        _direction = direction;
        Recompile();
    }

    // The converter, created from ConverterName on first use and kept until the name changes.
    const DynamicValue& Converter();
    void SetConverter(DynamicValue converter);

    // The lists, valid until the next update. Endpoints the binding held inline are made
    // again first. Asking for a list to change it compiles the binding anew at its next update
    // (a change made through a list kept from before an update is not seen).
    BindingEndpoint::List& SourceEndpoints() {
        Recompile();
        return _sourceEndpoints;
    }
    BindingEndpoint::List& TargetEndpoints() {
        Recompile();
        return _targetEndpoints;
    }
    const BindingEndpoint::List& SourceEndpoints() const {
        ReleaseHeld();
        return _sourceEndpoints;
    }
    const BindingEndpoint::List& TargetEndpoints() const {
        ReleaseHeld();
        return _targetEndpoints;
    }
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
        // The idle one-way update: the record's source field holds the value last read. It
        // writes nothing, so an idle binding's memory stays clean.
        if (!(forceUpdate | _forceInitialUpdate) && flatState_ == Compiled::Flat &&
            _direction == BindingDirections::SourceToTarget && flatSource_.Holds())
            return false;
        const bool result = flatState_ == Compiled::Flat ? UpdateFlat(forceUpdate) : UpdateCompiling(forceUpdate);
        _forceInitialUpdate = false;
        return result;
    }

    void Dispose() override;
    void OnBeforePersist() override;
    void OnAfterLoad() override;

private:
    friend class BindingEndpoint;

    // The flat record of a binding of one source and one target endpoint: the fields it reads
    // in place (flatSource_, flatTarget_), in the binding itself, and the endpoints compiled or
    // held, in its cold part.
    struct Compiled {
        enum State : std::uint8_t { Stale, Flat, ThroughEndpoints };
        // The endpoints compiled, each knowing this binding to have it compiled anew.
        struct Attached {  // none (value-initialised) until compiled
            BindingEndpoint* source;
            BindingEndpoint* target;
        };
        // The endpoints held inline (the lists are empty): the record is the binding.
        struct Held {
            HeldEndpoint source;
            HeldEndpoint target;
        };
        using Endpoints = std::variant<Attached, Held>;
    };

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
    // What an idle update never reads, apart from the object so that idle bindings lie close
    // together: the endpoints of the record, the converter and the setting observables.
    struct Cold {
        Cold() noexcept = default;  // nothing in it allocates

        Compiled::Endpoints endpoints{std::in_place_index<0>};
        // None until a write needs it.
        std::unique_ptr<Conversion> conversion;
        // Made on first request; none before.
        std::unique_ptr<SettingObservables> observables;
        // Disposed: observables made from now on are not subscribed to.
        bool disposed = false;
    };
    // The cold parts of bindings are made in a pool of their own, side by side as the bindings are.
    struct ColdDeleter {
        void operator()(Cold* cold) const noexcept;
    };
    static std::unique_ptr<Cold, ColdDeleter> MakeCold();
    SettingObservables& Observables() const;
    const std::string& ConverterNameText() const;
    const std::string& ConverterParameterText() const;
    Conversion& Converting();
    // Whether a converter is named or set (made or not).
    bool HasConverter() const;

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
    bool UpdateFlat(bool forceUpdate) {
        switch (_direction) {
            case BindingDirections::SourceToTarget:
                return StepFlat(flatSource_, forceUpdate, UpdateDirection::ToTarget);
            case BindingDirections::TargetToSource:
                return StepFlat(flatTarget_, forceUpdate, UpdateDirection::ToSource);
            case BindingDirections::Both:
                // The source's change events may have let the record go.
                if (StepFlat(flatSource_, forceUpdate, UpdateDirection::ToTarget)) return true;
                return flatState_ == Compiled::Flat ? StepFlat(flatTarget_, false, UpdateDirection::ToSource)
                                                    : UpdateBindingEndpoints(_targetEndpoints, _sourceEndpoints, false,
                                                                             UpdateDirection::ToSource);
        }
        return false;
    }
    // The idle read in place; a change, an unknown value or a forced update goes through the
    // endpoint.
    bool StepFlat(const FlatMember& read, bool forceUpdate, UpdateDirection direction) {
        if (!forceUpdate && read.Holds()) return false;
        return StepThroughEndpoint(forceUpdate, direction);
    }
    bool StepThroughEndpoint(bool forceUpdate, UpdateDirection direction);
    // A change of a field whose endpoint is held: read and copied in place.
    bool StepHeld(bool forceUpdate, UpdateDirection direction);
    // Holds both endpoints inline when nothing else can reach them.
    void TryHold();
    // Makes the held endpoints again, into the lists; the record is made again next update.
    void ReleaseHeld() const;
    // Lets the endpoints compiled go, without making held ones again.
    void Detach();
    // The only way the cold part's endpoints change, so that held_ follows them.
    void SetEndpoints(Compiled::Endpoints endpoints) const;
    bool UpdateCompiling(bool forceUpdate);
    void Compile();
    // Whether the fields this binding's direction reads can be read in place.
    bool ReadsInPlace() const;
    // The record is let go and made again at the next update.
    void Recompile();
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

    // What an update touches comes first, in one run of bytes right after the bases: the
    // states, the direction and the record's fields, the source's first. The authored
    // settings follow (reflection reaches them in the object); the rest is cold. With its
    // control block a binding fills a pool slot of four cache lines, so the states and the
    // source's field, all an idle update reads of it, lie in the slot's second line.
    bool _isActive = false;
    bool _forceInitialUpdate = true;
    // The record and the lists are made again when a const binding is asked for the lists.
    mutable Compiled::State flatState_ = Compiled::Stale;
    // Both fields are of one plain kind and no converter is named: a change is copied.
    bool flatCopies_ : 1 = false;
    // The cold part holds the endpoints inline (Compiled::Held), so a change of a held
    // binding reads nothing of it. A bit next to flatCopies_: the run has no byte to spare.
    mutable bool held_ : 1 = false;
    BindingDirections _direction = BindingDirections::SourceToTarget;
    mutable FlatMember flatSource_;
    mutable FlatMember flatTarget_;
    mutable BindingEndpoint::List _sourceEndpoints;
    mutable BindingEndpoint::List _targetEndpoints;
    Common::TextSetting _converterName;
    Common::TextSetting _converterParameter;
    const std::unique_ptr<Cold, ColdDeleter> cold_;
};

}  // namespace Tether::DataBinding
