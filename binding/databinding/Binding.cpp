/*
 * Carries values between source and target endpoints. Compile examines the endpoints and either
 * leaves the binding updating through them or records flat members that can be read in place; when
 * plain copying is enough and both sides allow it, TryHold then replaces the endpoint objects with
 * held copies. A change of converter or endpoints has to go through Recompile, which puts held
 * endpoints back into the lists and marks the record stale for the next update. The converter, its
 * parameter and the settings' observables are made on first request and kept in the pooled cold
 * part.
 */
#include "binding/databinding/Binding.h"

#include <algorithm>
#include <memory>

#include "platform/core/Log.h"
#include "platform/reflect/ObjectPool.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

namespace {

const DynamicValue& NoValue() {
    static const DynamicValue none;
    return none;
}

}  // namespace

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

Binding::Binding() : cold_(MakeCold()) {}

// The cold part comes from a pool, so the deleter has to destroy the object and return the slot
// itself, with the same count of 1.
std::unique_ptr<Binding::Cold, Binding::ColdDeleter> Binding::MakeCold() {
    return std::unique_ptr<Cold, ColdDeleter>(std::construct_at(engine::PoolAllocator<Cold>().allocate(1)));
}

void Binding::ColdDeleter::operator()(Cold* cold) const noexcept {
    std::destroy_at(cold);
    engine::PoolAllocator<Cold>().deallocate(cold, 1);
}

// The observables' handlers and the endpoints' compiledInto_ both point at this binding. An
// endpoint that outlives it would otherwise keep a dangling pointer.
Binding::~Binding() {
    Unsubscribe();
    Detach();
}

// Clears the back pointers of attached endpoints and lets the record go stale. Held endpoints are
// simply dropped, so a caller that still needs them calls ReleaseHeld first.
void Binding::Detach() {
    if (auto* attached = std::get_if<Compiled::Attached>(&cold_->endpoints)) {
        for (BindingEndpoint* endpoint : {attached->source, attached->target})
            if (endpoint) endpoint->compiledInto_ = nullptr;
    }
    SetEndpoints(Compiled::Attached());
    flatState_ = Compiled::Stale;
}

// Replace the endpoint state only through here: held_ then stays in step with it, and a step can
// test the flag without touching the cold part.
void Binding::SetEndpoints(Compiled::Endpoints endpoints) const {
    cold_->endpoints = std::move(endpoints);
    held_ = std::holds_alternative<Compiled::Held>(cold_->endpoints);
}

void Binding::Recompile() {
    ReleaseHeld();
    Detach();
}

void Binding::ReleaseHeld() const {
    if (!held_) return;
    // This refers into the state that SetEndpoints replaces, so both endpoints are rebuilt before
    // that call.
    const auto& held = std::get<Compiled::Held>(cold_->endpoints);
    _sourceEndpoints.push_back(held.source.Make(flatSource_));
    _targetEndpoints.push_back(held.target.Make(flatTarget_));
    SetEndpoints(Compiled::Attached());
    flatState_ = Compiled::Stale;
}

void Binding::TryHold() {
    if (flatState_ != Compiled::Flat || !flatCopies_ || held_) return;
    if (_sourceEndpoints.size() != 1 || _targetEndpoints.size() != 1) return;  // changed through a kept list
    if (!HeldEndpoint::CanHold(_sourceEndpoints.front(), flatSource_) ||
        !HeldEndpoint::CanHold(_targetEndpoints.front(), flatTarget_))
        return;
    Compiled::Held held{HeldEndpoint(*_sourceEndpoints.front()), HeldEndpoint(*_targetEndpoints.front())};
    // Detach writes to the endpoints through plain pointers, so it runs while the lists still own
    // them. It also marks the record stale, though its members are still good, hence the return to
    // Flat.
    Detach();
    flatState_ = Compiled::Flat;
    SetEndpoints(std::move(held));
    // The lists' storage goes with the endpoints.
    BindingEndpoint::List().swap(_sourceEndpoints);
    BindingEndpoint::List().swap(_targetEndpoints);
}

// Updates without endpoint objects: rereads one member and copies it to the other on a change or
// when forced. If the source went from 5 to 7, Reread reports the change and 7 goes to the target.
bool Binding::StepHeld(bool forceUpdate, UpdateDirection direction) {
    const bool toTarget = direction == UpdateDirection::ToTarget;
    FlatMember& read = toTarget ? flatSource_ : flatTarget_;
    const FlatMember& write = toTarget ? flatTarget_ : flatSource_;
    const bool changed = read.Reread();
    // None (a destroyed holder) is no value of a plain kind: nothing is written.
    if ((changed || forceUpdate) && read.Known()) read.CopyTo(write);
    return changed;
}

// A stale record is compiled at the next update, not at the moment of the change, so several
// changes in a row cost one compile.
bool Binding::UpdateCompiling(bool forceUpdate) {
    if (flatState_ == Compiled::Stale) Compile();
    return flatState_ == Compiled::Flat ? UpdateFlat(forceUpdate) : UpdateInDirection(forceUpdate);
}

// Only a side that is read has to be readable in place; with Both, that is each of them.
bool Binding::ReadsInPlace() const {
    switch (_direction) {
        case BindingDirections::SourceToTarget:
            return flatSource_.InPlace();
        case BindingDirections::TargetToSource:
            return flatTarget_.InPlace();
        case BindingDirections::Both:
            return flatSource_.InPlace() && flatTarget_.InPlace();
    }
    return false;
}

// One endpoint a side, each compiled into no other binding, whose direction reads fields in
// place; any other binding updates through its endpoints. The endpoints reach their members
// now (as the first update would), so the record copies what they resolved.
void Binding::Compile() {
    // Set before the checks, so each early return leaves the binding on the endpoint route until
    // something marks it stale again.
    flatState_ = Compiled::ThroughEndpoints;
    if (_sourceEndpoints.size() != 1 || _targetEndpoints.size() != 1) return;
    BindingEndpoint* source = _sourceEndpoints.front().get();
    BindingEndpoint* target = _targetEndpoints.front().get();
    if (!source || !target || source == target || source->compiledInto_ || target->compiledInto_) return;
    flatSource_ = source->CompileFlat();
    flatTarget_ = target->CompileFlat();
    if (!ReadsInPlace()) {
        flatSource_ = {};
        flatTarget_ = {};
        return;
    }
    // A direct copy needs equal kinds and no conversion; otherwise the binding is still flat, but
    // WriteAndCommit does the writing.
    flatCopies_ = flatSource_.SameKind(flatTarget_) && !HasConverter();
    SetEndpoints(Compiled::Attached{source, target});
    source->compiledInto_ = this;
    target->compiledInto_ = this;
    flatState_ = Compiled::Flat;
}

// The read endpoint refreshes as in any update. The record learns the value only once the
// endpoint is committed: a write that fails before the commit leaves the change to be found
// again next time. A copy is made only while the record stands (the endpoint's change events
// may have let it go) and holds the value the endpoint read; any other write is the
// endpoints' own.
bool Binding::StepThroughEndpoint(bool forceUpdate, UpdateDirection direction) {
    if (held_) return StepHeld(forceUpdate, direction);  // reads nothing of the cold part
    const auto& attached = std::get<Compiled::Attached>(cold_->endpoints);
    const bool toTarget = direction == UpdateDirection::ToTarget;
    FlatMember& read = toTarget ? flatSource_ : flatTarget_;
    const FlatMember& write = toTarget ? flatTarget_ : flatSource_;
    BindingEndpoint& endpoint = *(toTarget ? attached.source : attached.target);
    read.Forget();
    const bool changed = endpoint.RefreshInPlace();
    if (changed || forceUpdate) {
        const bool copies = flatState_ == Compiled::Flat && flatCopies_;
        if (copies) read.Learn(endpoint.Value());
        if (copies && read.Known()) {
            read.CopyTo(write);
            endpoint.Commit();
        } else if (toTarget) {
            WriteAndCommit(_sourceEndpoints, _targetEndpoints, forceUpdate, direction);
        } else {
            WriteAndCommit(_targetEndpoints, _sourceEndpoints, forceUpdate, direction);
        }
    }
    // An endpoint that still has an uncommitted change is not learned from, so the change is not
    // taken for written.
    if (!endpoint.HasChanged()) read.Learn(endpoint.Value());
    TryHold();
    return changed;
}

// From the first request on, the observables and not the authored fields hold the current texts. A
// disposed binding gets them without handlers.
Binding::SettingObservables& Binding::Observables() const {
    if (!cold_->observables) {
        cold_->observables = std::make_unique<SettingObservables>(
            SettingObservables{Common::ObservableFrom<Common::ObservableString>(_converterName._value),
                               Common::ObservableFrom<Common::ObservableString>(_converterParameter._value)});
        if (!cold_->disposed) Subscribe();
    }
    return *cold_->observables;
}

const std::string& Binding::ConverterNameText() const {
    return cold_->observables ? Common::TextOf(cold_->observables->name) : _converterName._value;
}

const std::string& Binding::ConverterParameterText() const {
    return cold_->observables ? Common::TextOf(cold_->observables->parameter) : _converterParameter._value;
}

// Subscribes to the observables made from the settings; a const binding makes them on request.
void Binding::Subscribe() const {
    auto* self = const_cast<Binding*>(this);
    const SettingObservables& settings = *cold_->observables;
    if (settings.name) settings.name->OnValueChanged.Add(self, &Binding::ConverterName_OnValueChanged);
    if (settings.parameter) settings.parameter->OnValueChanged.Add(self, &Binding::ConverterParameter_OnValueChanged);
}

void Binding::Unsubscribe() {
    if (!cold_->observables) return;
    const SettingObservables& settings = *cold_->observables;
    if (settings.name) settings.name->OnValueChanged.Remove(this, &Binding::ConverterName_OnValueChanged);
    if (settings.parameter)
        settings.parameter->OnValueChanged.Remove(this, &Binding::ConverterParameter_OnValueChanged);
}

void Binding::OnBeforePersist() {
    ReleaseHeld();  // the files hold the endpoints
    if (!cold_->observables) return;
    // Edits made since the load live in the observables, so the authored fields are brought up to
    // date before they are stored.
    _converterName._value = ConverterNameText();
    _converterParameter._value = ConverterParameterText();
}

void Binding::OnAfterLoad() {
    // The settings are the loaded values now; observables made before are let go. An
    // endpoint authored as null is no endpoint.
    Unsubscribe();
    cold_->observables.reset();
    ForgetSettings();
    // Endpoints held from before stand unless the load gave endpoints of its own.
    if (!_sourceEndpoints.empty() || !_targetEndpoints.empty()) SetEndpoints(Compiled::Attached());
    // Endpoints still held go back into the lists here. After a load that gave its own, held_ is
    // already false, so nothing is appended to the loaded ones.
    Recompile();
    const auto absent = [](const auto& endpoint) { return !endpoint; };
    std::erase_if(_sourceEndpoints, absent);
    std::erase_if(_targetEndpoints, absent);
}

Binding::Conversion& Binding::Converting() {
    if (!cold_->conversion) cold_->conversion = std::make_unique<Conversion>();
    return *cold_->conversion;
}

// A name counts even when no converter can be created from it, so such a binding does not get the
// direct copy.
bool Binding::HasConverter() const {
    return !ConverterNameText().empty() || (cold_->conversion && !cold_->conversion->converter.IsNone());
}

// Creates the named converter on first use. The noConverterNamed flag remembers an empty name and
// spares the next lookup; a name that failed is looked up again at the next call.
const DynamicValue& Binding::Converter() {
    if (!cold_->conversion && ConverterNameText().empty()) return NoValue();  // nothing to make, nothing to keep
    Conversion& conversion = Converting();
    if (conversion.converter.IsNone() && !conversion.noConverterNamed) {
        const std::string& name = ConverterNameText();
        conversion.converter = InstanciateConverter(name);
        conversion.noConverterNamed = name.empty();
    }
    return conversion.converter;
}

// Recompile is needed because flatCopies_ was settled with the previous converter. Passing none
// makes Converter fall back to the configured name.
void Binding::SetConverter(DynamicValue converter) {
    Recompile();
    Conversion& conversion = Converting();
    conversion.converter = std::move(converter);
    conversion.noConverterNamed = false;
}

// Only a converter takes the parameter, so it is asked for with one present.
const DynamicValue& Binding::Parameter() {
    Conversion& conversion = Converting();
    if (conversion.parameterCurrent) return conversion.parameter;
    // A null parameter observable gives none, which differs from an empty text.
    if (cold_->observables && !cold_->observables->parameter)
        conversion.parameter.Reset();
    else
        conversion.parameter.Assign(ConverterParameterText());
    conversion.parameterCurrent = true;
    return conversion.parameter;
}

void Binding::ForgetSettings() {
    if (!cold_->conversion) return;
    cold_->conversion->noConverterNamed = false;
    cold_->conversion->parameterCurrent = false;
}

void Binding::SetIsActive(bool active) {
    _isActive = active;
    _forceInitialUpdate = true;
}

// Each write endpoint gets all the read endpoints, and the commits follow the last write, so an
// exception on the way leaves the change uncommitted.
void Binding::WriteAndCommit(const BindingEndpoint::List& readEndpoints, const BindingEndpoint::List& writeEndpoints,
                             bool forceUpdate, UpdateDirection direction) {
    const DynamicValue& converter = Converter();
    const DynamicValue& parameter = converter.IsNone() ? NoValue() : Parameter();
    for (const auto& endpoint : writeEndpoints)
        endpoint->Update(readEndpoints, converter, parameter, direction, forceUpdate);
    for (const auto& endpoint : readEndpoints) endpoint->Commit();
}

// A type that is unknown or has no factory is logged and gives none, so the binding goes on
// without conversion.
DynamicValue Binding::InstanciateConverter(const std::string& converterTypeName) {
    if (converterTypeName.empty()) return {};
    const auto* type = engine::reflect::TypeRegistry::FindByFullName(converterTypeName);
    if (type && type->HasFactory()) return DynamicValue(type->Create());
    engine::Log::Info("Unable to create a converter of type '" + converterTypeName + "'.");
    return {};
}

void Binding::Dispose() {
    // Held endpoints must be back in the lists, or the loops below would not dispose them.
    ReleaseHeld();
    Unsubscribe();
    cold_->disposed = true;
    for (const auto& endpoint : _sourceEndpoints) endpoint->Dispose();
    for (const auto& endpoint : _targetEndpoints) endpoint->Dispose();
}

// The new name may add or remove a conversion, so the record goes stale and the old instance is
// dropped, even one given through SetConverter, before the forced update.
void Binding::ConverterName_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e) {
    Recompile();
    if (cold_->conversion) {
        cold_->conversion->converter.Reset();
        cold_->conversion->noConverterNamed = false;
    }
    Update(true);
    e.SetHandled(true);
}

// No recompile here: the parameter has no say in whether values are copied directly, so marking
// the cached one outdated is enough.
void Binding::ConverterParameter_OnValueChanged(Common::ValueChangedEventArgs<std::string>& e) {
    if (cold_->conversion) cold_->conversion->parameterCurrent = false;
    Update(true);
    e.SetHandled(true);
}

}  // namespace Tether::DataBinding
