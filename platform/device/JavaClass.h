#pragma once
// A Java class reached through the bridge: static fields and static calls with boxed
// arguments, built like a JavaObject.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/JavaMethods.h"
#include "platform/device/JavaUnbox.h"

namespace engine {

class JavaClass {
public:
    explicit JavaClass(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    JavaClass& StaticField(std::string name, JavaValue value);
    JavaClass& StaticMethod(std::string name, std::vector<JavaKind> parameters, JavaFunction function);

    // Raises a JavaError naming class and field when there is no such static field.
    JavaValue GetStaticBoxed(std::string_view field) const;
    JavaValue CallStaticBoxed(std::string_view method, std::span<const JavaValue> arguments = {}) const {
        return statics_.Invoke(name_, method, arguments);
    }
    template <class R> R GetStatic(std::string_view field) const {
        return Unbox<R>(GetStaticBoxed(field), name_, field);
    }
    template <class R, class... A> R CallStatic(std::string_view method, A&&... arguments) const {
        const JavaValue boxed[sizeof...(A) + 1] = {JavaValue(std::forward<A>(arguments))..., JavaValue()};
        return Unbox<R>(CallStaticBoxed(method, std::span<const JavaValue>(boxed, sizeof...(A))), name_, method);
    }

private:
    std::string name_;
    std::map<std::string, JavaValue, std::less<>> fields_;
    JavaMethods statics_;
};

}  // namespace engine
