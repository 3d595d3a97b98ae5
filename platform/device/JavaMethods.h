#pragma once
// The methods of one Java class or object: overloads by name, each with the kinds of its
// parameters. A call picks the overload whose parameter kinds match the arguments exactly,
// as the bridge's boxed calls do; anything else raises a JavaError naming class and method.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/JavaValue.h"

namespace engine {

using JavaFunction = std::function<JavaValue(std::span<const JavaValue> arguments)>;

class JavaMethods {
public:
    void Add(std::string name, std::vector<JavaKind> parameters, JavaFunction function);
    bool Has(std::string_view name) const { return overloads_.contains(name); }
    // `owner` is the class name the error messages give.
    JavaValue Invoke(std::string_view owner, std::string_view name, std::span<const JavaValue> arguments) const;

private:
    struct Overload {
        std::vector<JavaKind> parameters;
        JavaFunction function;
    };
    std::map<std::string, std::vector<Overload>, std::less<>> overloads_;
};

}  // namespace engine
