#pragma once
// Sets an authored field of a component by its reflected name, as a scene file would.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/core/Component.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueTraits.h"

namespace testing_support {

template <class T> void SetField(engine::Component& component, std::string_view name, const T& value) {
    engine::reflect::Value boxed;
    engine::reflect::ValueTraits<T>::Store(value, boxed);
    const auto* field = component.GetType().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    ASSERT_TRUE(field->Set(static_cast<engine::Object*>(&component), boxed)) << name;
}

}  // namespace testing_support
