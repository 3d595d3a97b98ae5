/*
 * Runs one authored call by name through reflection. Invoke looks the method up on the target's
 * type, takes either the payload's first value or the fixed field that the argument kind selects,
 * converts it towards the parameter's type and makes the call. Each step that can fail returns its
 * own text, so the caller can report the cause.
 */
#include "platform/ui/UICall.h"

#include "platform/reflect/Conversion.h"
#include "platform/reflect/TypeInfo.h"

namespace engine {

DROPSTEP_REFLECT_ENUM(UICallArgument, "Dropstep.UI.UICallArgument",
                      {{"None", UICallArgument::None},
                       {"Int", UICallArgument::Int},
                       {"Float", UICallArgument::Float},
                       {"String", UICallArgument::String},
                       {"Bool", UICallArgument::Bool},
                       {"Object", UICallArgument::Object},
                       {"Payload", UICallArgument::Payload}});

DROPSTEP_REFLECT_RECORD(UICall, "Dropstep.UI.UICall") {
    type.Field<&UICall::target>("target")
        .Field<&UICall::method>("method")
        .Field<&UICall::argument>("argument")
        .Field<&UICall::intArgument>("intArgument")
        .Field<&UICall::floatArgument>("floatArgument")
        .Field<&UICall::stringArgument>("stringArgument")
        .Field<&UICall::boolArgument>("boolArgument")
        .Field<&UICall::objectArgument>("objectArgument");
}

namespace {

// Reads only the field that the argument kind selects. Invoke deals with None and Payload itself,
// so it does not rely on the empty value of the default case.
reflect::Value FixedArgument(const UICall& call) {
    switch (call.argument) {
        case UICallArgument::Int:
            return reflect::Value(call.intArgument);
        case UICallArgument::Float:
            return reflect::Value(call.floatArgument);
        case UICallArgument::String:
            return reflect::Value(call.stringArgument);
        case UICallArgument::Bool:
            return reflect::Value(call.boolArgument);
        case UICallArgument::Object:
            // The value is stored under the base Object type; a null pointer stays null through
            // the cast.
            return reflect::Value(std::static_pointer_cast<Object>(call.objectArgument.lock()));
        default:
            return reflect::Value();
    }
}

// The argument converted to the parameter's type where it is not of that type already.
reflect::Value Fit(reflect::Value argument, const reflect::TypeInfo& parameter) {
    // An argument that cannot be converted goes on unchanged, which leaves the mismatch to be
    // reported by the method's own Invoke.
    if (argument.IsNone() || parameter.IsInstance(argument) || !reflect::CanConvert(argument, parameter))
        return argument;
    return reflect::Convert(argument, parameter);
}

}  // namespace

std::string UICall::Invoke(std::span<const reflect::Value> payload) const {
    EngineObject* object = target.get();
    if (!object) return "the target is missing";
    const bool takesArgument = argument != UICallArgument::None;
    // The parameter count is part of the lookup: of two overloads with one name, None asks for the
    // one without parameters, and the other kinds ask for the one with a single parameter.
    const reflect::MethodInfo* found = object->GetType().FindMethod(method, takesArgument ? 1 : 0);
    if (!found)
        return "no method " + method + (takesArgument ? " with one parameter" : " without parameters") + " on " +
               object->GetType().FullName();
    Object* instance = object;
    if (!takesArgument) return found->Invoke(instance, {}).error;
    // This must come before payload.front(), which is undefined on an empty span; an event without
    // arguments passes an empty one.
    if (argument == UICallArgument::Payload && payload.empty()) return "the event carries no value to pass";
    const reflect::Value value =
        Fit(argument == UICallArgument::Payload ? payload.front() : FixedArgument(*this), *found->parameters.front());
    return found->Invoke(instance, std::span<const reflect::Value>(&value, 1)).error;
}

}  // namespace engine
