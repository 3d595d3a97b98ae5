/*
 * Follows a member path step by step until it reaches a UI event to listen to. Construction goes
 * through ChangeInstance, which resolves this step's name and then either listens, on the last
 * step, or builds the next step from the value read here. For the path A.B.C, the first step reads
 * A and owns a step for B and C, which in turn owns the listening step for C. The fired callback
 * is empty until SetOnEventFired passes it down the chain.
 */
#include "binding/eventbinding/EventAccessor.h"

#include "binding/eventbinding/ReflectedMembers.h"
#include "platform/core/Log.h"

namespace Tether::DataBinding {

EventAccessor::EventAccessor(const DynamicValue& instance, std::vector<std::string> path) : Path(std::move(path)) {
    ChangeInstance(instance);
}

EventAccessor::~EventAccessor() { Dispose(); }

std::string_view EventAccessor::MemberName() const {
    return Path.empty() ? std::string_view() : std::string_view(Path.front());
}

const engine::reflect::TypeInfo* EventAccessor::MemberType() const {
    if (Property) return Property->type;
    return Field ? Field->type : nullptr;
}

void EventAccessor::ChangeInstance(const DynamicValue& instance) {
    // Detaching first covers every exit below; only a step with both an instance and a successor
    // attaches again.
    subscription_.Detach();
    Instance = instance;
    if (Instance.IsNone()) {
        Property = nullptr;
        Field = nullptr;
        // None travels down the chain so that the last step drops its listener. The steps stay in
        // place until an instance returns, when Next is rebuilt.
        if (Next) Next->ChangeInstance(DynamicValue());
        Unlisten();
        return;
    }
    if (!MemberName().empty()) Resolve();
    if (Path.size() < 2) {
        BindLastStep();
        return;
    }
    if (Next) Next->Dispose();
    // The next step is built even when the value read here is none; it then listens to nothing
    // until a property change hands it a value.
    Next = std::make_unique<EventAccessor>(GetLocal(), std::vector<std::string>(Path.begin() + 1, Path.end()));
    Next->SetOnEventFired(OnEventFired);
    subscription_.Attach(Instance.AsObject(), this, &EventAccessor::Object_PropertyChanged);
}

// Needs an instance that is not none, which ChangeInstance has checked. Property and Field are
// never both set afterwards; when both are null, GetLocal gives none.
void EventAccessor::Resolve() {
    const engine::reflect::TypeInfo& type = *Instance.Type();
    Property = type.FindPropertyIgnoreCase(MemberName());
    Field = Property ? nullptr : type.FindPublicFieldIgnoreCase(MemberName());
    if (!Property && !Field) Members::WarnMemberNotFound(MemberName(), type);
}

void EventAccessor::BindLastStep() {
    // The casts below overwrite the event pointers, so the listener on the old event must be
    // removed while its pointer is still held.
    Unlisten();
    const DynamicValue value = GetLocal();
    const std::shared_ptr<engine::Object> object = value.LockObject();
    if ((UiEvent = std::dynamic_pointer_cast<NoPayloadEvent>(object))) {
        UiEvent->AddListener(this, &EventAccessor::UiEventListener);
    } else if ((UiEventInt = std::dynamic_pointer_cast<IntEvent>(object))) {
        UiEventInt->AddListener(this, &EventAccessor::UiEventIntListener);
    } else if ((UiEventString = std::dynamic_pointer_cast<TextEvent>(object))) {
        UiEventString->AddListener(this, &EventAccessor::UiEventStringListener);
    } else if (!value.IsNone()) {
        engine::Log::Info("Unable to bind to Event: " + Members::TypeName(value));
    }
}

// Leaves all three pointers null, which makes a repeated call harmless and lets BindLastStep set
// at most one of them.
void EventAccessor::Unlisten() {
    if (UiEvent) UiEvent->RemoveListener(this, &EventAccessor::UiEventListener);
    if (UiEventInt) UiEventInt->RemoveListener(this, &EventAccessor::UiEventIntListener);
    if (UiEventString) UiEventString->RemoveListener(this, &EventAccessor::UiEventStringListener);
    UiEvent.reset();
    UiEventInt.reset();
    UiEventString.reset();
}

DynamicValue EventAccessor::GetLocal() const { return Members::Read(Instance, Property, Field); }

void EventAccessor::SetOnEventFired(Fired fired) {
    OnEventFired = std::move(fired);
    if (Next) Next->SetOnEventFired(OnEventFired);
}

void EventAccessor::Fire(const char* kind) {
    engine::Log::Info(std::string(kind) + " fired on '" + std::string(MemberName()) + "'");
    if (OnEventFired) OnEventFired();
}

void EventAccessor::UiEventListener() { Fire("UI event"); }

void EventAccessor::UiEventIntListener(std::int32_t) { Fire("UI event with an integer"); }

void EventAccessor::UiEventStringListener(const std::string&) { Fire("UI event with a text"); }

void EventAccessor::Object_PropertyChanged(engine::Object*, std::string_view propertyName) {
    // The step itself stays attached to the same object; only the steps after it move to the newly
    // read value.
    if (Next && Members::EqualsIgnoreCase(propertyName, MemberName())) Next->ChangeInstance(GetLocal());
}

// The destructor calls this again after an explicit Dispose; by then Next and the event pointers
// are null, so those parts do nothing.
void EventAccessor::Dispose() {
    if (Next) {
        Next->Dispose();
        Next.reset();
    }
    subscription_.Detach();
    Unlisten();
    Instance.Reset();
    Property = nullptr;
    OnEventFired = nullptr;
}

}  // namespace Tether::DataBinding
