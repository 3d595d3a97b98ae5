/*
 * Chooses by argument kinds which registered function a boxed call runs. Invoke finds the
 * overloads of a name and hands the arguments to the first one that Matches. An unknown name and
 * unsuitable arguments raise different messages.
 */
#include "platform/device/JavaMethods.h"

#include <algorithm>

#include "platform/device/JavaError.h"

namespace engine {

namespace {

// A null reaches any parameter of a reference kind, as in Java.
bool Accepts(JavaKind parameter, const JavaValue& argument) {
    const JavaKind kind = KindOf(argument);
    if (kind == JavaKind::None) return parameter == JavaKind::String || parameter == JavaKind::Object;
    // Nothing is widened: an Int argument does not reach a Long parameter.
    return kind == parameter;
}

bool Matches(const std::vector<JavaKind>& parameters, std::span<const JavaValue> arguments) {
    // The sizes are compared first because std::equal reads one argument for each parameter.
    return parameters.size() == arguments.size() &&
           std::equal(parameters.begin(), parameters.end(), arguments.begin(), Accepts);
}

std::string KindList(std::span<const JavaValue> arguments) {
    std::string text = "(";
    for (const JavaValue& argument : arguments) {
        // More than the opening bracket means an argument is already written, which gives texts
        // such as "(String, int)".
        if (text.size() > 1) text += ", ";
        text += JavaKindName(KindOf(argument));
    }
    return text + ")";
}

}  // namespace

void JavaMethods::Add(std::string name, std::vector<JavaKind> parameters, JavaFunction function) {
    overloads_[std::move(name)].push_back({std::move(parameters), std::move(function)});
}

JavaValue JavaMethods::Invoke(std::string_view owner, std::string_view name,
                              std::span<const JavaValue> arguments) const {
    const std::string where = std::string(owner) + "." + std::string(name);
    const auto found = overloads_.find(name);
    if (found == overloads_.end()) throw JavaError(where + ": no such method");
    // The order of Add decides between overloads that both fit: a null goes to a String overload
    // added before an Object one.
    for (const Overload& overload : found->second)
        if (Matches(overload.parameters, arguments)) return overload.function(arguments);
    throw JavaError(where + ": no overload takes " + KindList(arguments));
}

}  // namespace engine
