#pragma once
// A Java object reached through the bridge: instance calls with boxed arguments. On the
// desktop objects are native stand-ins whose methods are registered under their Java names;
// tests build doubles the same way.
//
//     const auto model = info->Call<std::string>("getDevModelName");
//     vibrator->Call<void>("vibrate", JavaLongArray{0, 50, 100, 50}, std::int32_t{-1});
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/JavaMethods.h"
#include "platform/device/JavaUnbox.h"

namespace engine {

class JavaObject {
public:
    explicit JavaObject(std::string className) : className_(std::move(className)) {}

    const std::string& ClassName() const { return className_; }
    JavaObject& Method(std::string name, std::vector<JavaKind> parameters, JavaFunction function) {
        methods_.Add(std::move(name), std::move(parameters), std::move(function));
        return *this;
    }

    JavaValue CallBoxed(std::string_view method, std::span<const JavaValue> arguments = {}) const {
        return methods_.Invoke(className_, method, arguments);
    }
    template <class R, class... A> R Call(std::string_view method, A&&... arguments) const {
        const JavaValue boxed[sizeof...(A) + 1] = {JavaValue(std::forward<A>(arguments))..., JavaValue()};
        return Unbox<R>(CallBoxed(method, std::span<const JavaValue>(boxed, sizeof...(A))), className_, method);
    }

private:
    std::string className_;
    JavaMethods methods_;
};

}  // namespace engine
