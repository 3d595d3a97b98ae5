/*
 * Resolves binding endpoints against the live objects by reflection and records those that lead
 * nowhere. CheckLoadedScenes hands components to CheckComponent, which picks the endpoints by
 * component type; value endpoints go through CheckEndpoint to ExplainEndpoint, event bindings
 * through CheckEventBinding. Both routes share FindRoot, which picks the starting object, and
 * WalkPath, which reads one member per step. Reasons travel as strings, and an empty one means no
 * fault. Failures and the checked count pile up in the report until Print writes them.
 */
#include "binding/diagnostics/BindingReport.h"

#include "binding/controls/ContentControl.h"
#include "binding/controls/ItemsControl.h"
#include "binding/databinding/BindingBehaviour.h"
#include "binding/databinding/BindingContext.h"
#include "binding/databinding/MemberPath.h"
#include "binding/eventbinding/EventBindingBehaviour.h"
#include "binding/eventbinding/ReflectedMembers.h"
#include "platform/core/Objects.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/ui/UIEvent.h"

namespace Tether::Diagnostics {

namespace {

using engine::reflect::TypeInfo;

std::string Text(const std::shared_ptr<Common::ObservableString>& text) { return text ? text->Value() : ""; }

// The value of one member of the instance by name (field or property, any letter case), or
// a reason when the instance's type has no such member.
bool ReadMember(const DynamicValue& instance, const std::string& name, DynamicValue& out, std::string& reason) {
    // The instance must not be none, because its type is used unchecked; WalkPath tests this
    // before each call.
    const TypeInfo* type = instance.Type();
    // A field wins over a property of the same name, the same order CallbackAccessor uses.
    const auto* field = type->FindPublicFieldIgnoreCase(name);
    const auto* property = field ? nullptr : type->FindPropertyIgnoreCase(name);
    if (!field && !property) {
        reason = "no member '" + name + "' on '" + type->FullName() + "'";
        return false;
    }
    // A property that cannot be read gives none, which ends the walk without a fault.
    out = property && !property->CanRead() ? DynamicValue() : DataBinding::Members::Read(instance, property, field);
    return true;
}

// Walks all steps but the last `keep` ones; `instance` ends at the object they lead to
// (none when a step held none).
bool WalkPath(DynamicValue& instance, const std::vector<std::string>& steps, std::size_t keep, std::string& reason) {
    // With three steps and keep 1, steps 0 and 1 are read and the last is left to the caller.
    // Adding keep to i, not subtracting it from the size, avoids unsigned wrap-around when there
    // are fewer steps than keep.
    for (std::size_t i = 0; i + keep < steps.size(); ++i) {
        if (instance.IsNone()) return true;
        DynamicValue next;
        if (!ReadMember(instance, steps[i], next, reason)) return false;
        instance = std::move(next);
    }
    return true;
}

// The component an endpoint's settings name, or a reason why there is none.
struct Root {
    DynamicValue instance;
    std::string reason;
};

// Sets either an instance or a reason. Value endpoints pass sceneObjectRoot as true and may start
// at the scene object itself when no component is named; event endpoints pass false and must name
// one.
Root FindRoot(const engine::Ref<engine::SceneObject>& object, const std::string& componentName, bool sceneObjectRoot) {
    engine::SceneObject* sceneObject = object.get();
    if (!sceneObject) return {{}, "no scene object"};
    if (componentName.empty() || componentName == DataBinding::BindingEndpoint::Notset) {
        if (sceneObjectRoot) return {DynamicValue(sceneObject->shared_from_this()), {}};
        return {{}, "no component name"};
    }
    const auto component = sceneObject->Find(componentName);
    if (!component) return {{}, "component '" + componentName + "' not found on '" + sceneObject->Name() + "'"};
    return {DynamicValue(component.lock()), {}};
}

// Each cast matches one exact argument list: none, an int32 or a const string reference. An event
// with another signature counts as no UI event until a cast for it is added here.
bool IsUiEvent(const DynamicValue& value) {
    engine::Object* object = value.AsObject();
    return dynamic_cast<engine::UIEventOf<>*>(object) || dynamic_cast<engine::UIEventOf<std::int32_t>*>(object) ||
           dynamic_cast<engine::UIEventOf<const std::string&>*>(object);
}

}  // namespace

// Recurses up to the object without a parent, then appends names on the way back down.
std::string ObjectPath(const engine::SceneObject& object) {
    const engine::SceneObject* parent = object.ParentObject();
    return parent ? ObjectPath(*parent) + "/" + object.Name() : object.Name();
}

std::string ExplainEndpoint(const DataBinding::BindingEndpoint& endpoint) {
    Root root =
        FindRoot(endpoint.Object() ? endpoint.Object()->Value() : nullptr, Text(endpoint.ComponentName()), true);
    if (!root.reason.empty()) return root.reason;
    std::string reason;
    // The result can be ignored because a failed walk always fills the reason. With no steps
    // nothing is read, and the root alone counts as resolved.
    WalkPath(root.instance, DataBinding::SplitMemberPath(Text(endpoint.Path())), 0, reason);
    return reason;
}

// Nothing resets the earlier results, so a second call on the same report adds to both the
// failures and the count.
void BindingReport::CheckLoadedScenes() {
    engine::detail::VisitLoadedObjects(engine::IncludeInactive::No, [&](const engine::SceneObject& object) {
        for (const auto& component : object.Components())
            if (!component->IsDestroyed()) CheckComponent(*component);
        return engine::IterationDecision::Continue;
    });
}

void BindingReport::CheckComponent(const engine::Component& component) {
    // The first matching type wins, so a component is checked as one kind only.
    if (const auto* behaviour = dynamic_cast<const DataBinding::BindingBehaviour*>(&component)) {
        if (const auto& binding = behaviour->Binding()) {
            // An empty name means no converter is wanted. A missing converter adds a failure but
            // no check, so one source and one target that both fail alongside it give 2 checked
            // and 3 failed.
            const std::string converter = Text(binding->ConverterName());
            if (!converter.empty() && !engine::reflect::TypeRegistry::Find(converter))
                Fail(component, "converter", "converter type '" + converter + "' not found");
            for (std::size_t i = 0; i < binding->SourceEndpoints().size(); ++i)
                CheckEndpoint(component, "source " + std::to_string(i), binding->SourceEndpoints()[i].get());
            for (std::size_t i = 0; i < binding->TargetEndpoints().size(); ++i)
                CheckEndpoint(component, "target " + std::to_string(i), binding->TargetEndpoints()[i].get());
        }
    } else if (const auto* context = dynamic_cast<const DataBinding::BindingContext*>(&component)) {
        const auto* source = context->ValueSourceEndpoint().get();
        // A context without a source or path is left out of the count, whereas a missing items or
        // content endpoint is passed on and fails as "no endpoint".
        if (source && !Text(source->Path()).empty()) CheckEndpoint(component, "value source", source);
    } else if (const auto* items = dynamic_cast<const Controls::ItemsControl*>(&component)) {
        CheckEndpoint(component, "items source", items->ItemsSourceEndpoint().get());
    } else if (const auto* content = dynamic_cast<const Controls::ContentControl*>(&component)) {
        CheckEndpoint(component, "content", content->ContentEndpoint().get());
    } else if (dynamic_cast<const DataBinding::EventBindingBehaviour*>(&component)) {
        CheckEventBinding(component);
    }
    // Runs for every component, also those matched above, and passes this report so that a check
    // can add its own failures and counts.
    for (const auto& check : extraChecks_) check(component, *this);
}

void BindingReport::CheckEndpoint(const engine::Component& owner, const std::string& which,
                                  const DataBinding::BindingEndpoint* endpoint) {
    // Counted before the null test, so a missing endpoint is both checked and failed.
    ++checked_;
    if (!endpoint) {
        Fail(owner, which, "no endpoint");
        return;
    }
    if (std::string reason = ExplainEndpoint(*endpoint); !reason.empty())
        Fail(owner, which + " '" + Text(endpoint->Path()) + "'", std::move(reason));
}

void BindingReport::CheckEventBinding(const engine::Component& owner) {
    // The static cast relies on CheckComponent having tested the type first. The binding counts as
    // one check, though its event and its method can each add a failure.
    const auto& binding = static_cast<const DataBinding::EventBindingBehaviour&>(owner).EventBinding();
    if (!binding) return;
    ++checked_;
    if (const auto& source = binding->SourceEndpoint()) {
        const std::string path = Text(source->Path());
        const auto steps = DataBinding::SplitMemberPath(path);
        Root root =
            FindRoot(source->Object() ? source->Object()->Value() : nullptr, Text(source->ComponentName()), false);
        std::string reason = steps.empty() ? "empty event path" : root.reason;
        // The order matters: the walk needs a root, and the event test needs a completed walk.
        // Unlike a value binding, a path that ends at none fails here, since there is no event to
        // listen to.
        if (reason.empty() && WalkPath(root.instance, steps, 0, reason) && !IsUiEvent(root.instance))
            reason = root.instance.IsNone()
                         ? "'" + path + "' holds no UI event"
                         : "'" + path + "' is a '" + root.instance.Type()->FullName() + "', not a UI event";
        if (!reason.empty()) Fail(owner, "event '" + path + "'", reason);
    }
    if (const auto& target = binding->TargetEndpoint()) {
        const std::string path = Text(target->Path());
        const auto steps = DataBinding::SplitMemberPath(path);
        const std::int32_t count = target->ParameterCount() ? target->ParameterCount()->Value() : 0;
        Root root =
            FindRoot(target->Object() ? target->Object()->Value() : nullptr, Text(target->ComponentName()), false);
        std::string reason = steps.empty() ? "empty method path" : root.reason;
        // Keeping one step back stops at the object that owns the method: steps Model and Save
        // read Model, then look for Save on it.
        if (reason.empty() && WalkPath(root.instance, steps, 1, reason)) {
            const TypeInfo* type = root.instance.Type();
            bool found = false;
            // Follows the rule of CallbackAccessor::ResolveMethod: exact letter case and no more
            // parameters than the count. A count of 1 accepts methods with zero or one parameter.
            // The empty list stands in when the type is null.
            for (const auto* method : type ? type->Methods() : std::vector<const engine::reflect::MethodInfo*>())
                found |= method->name == steps.back() && static_cast<std::int32_t>(method->parameters.size()) <= count;
            if (!type)
                reason = "the method's object is none";
            else if (!found)
                reason = "no method '" + steps.back() + "' with at most " + std::to_string(count) + " parameters on '" +
                         type->FullName() + "'";
        }
        if (!reason.empty()) Fail(owner, "method '" + path + "'", reason);
    }
}

void BindingReport::Fail(const engine::Component& owner, std::string memberPath, std::string reason) {
    // Names are stored as strings, so a failure stays readable after its component is gone.
    failures_.push_back(
        {ObjectPath(owner.Owner()), owner.GetType().FullName(), std::move(memberPath), std::move(reason)});
}

void BindingReport::Print(std::ostream& out) const {
    for (const auto& failure : failures_)
        out << "FAILED " << failure.objectPath << " [" << failure.component << "] " << failure.memberPath << ": "
            << failure.reason << "\n";
    out << checked_ << " bindings checked, " << failures_.size() << " failed\n";
}

}  // namespace Tether::Diagnostics
