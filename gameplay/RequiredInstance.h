#pragma once
// The registered instance of a scene-wide component, or a clear error naming what the scene
// lacks (the frame loop logs it and goes on).
#include <string>
#include <string_view>

#include "platform/core/Errors.h"
#include "platform/reflect/Ref.h"

template <class T> T& RequiredInstance(const engine::Ref<T>& registered, std::string_view typeName) {
    if (!registered)
        throw engine::InvalidOperationError("no " + std::string(typeName) + " is registered in the loaded scenes");
    return *registered;
}
