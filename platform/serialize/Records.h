#pragma once
// JSON reading and writing of reflected records and plain objects by member name.
//
// The text is an object of the persisted fields, written in declaration order, compactly
// with no blanks. Reading writes the members present and leaves the others as they were
// (their defaults in a fresh target); unknown members are ignored. The whole text is
// checked before anything is written, so on a FormatError (naming the JSON pointer and
// what was expected) the target is untouched. Plain objects made while reading, and a
// plain-object target itself, then receive the after-load notification, inner ones first.
//
// Value kinds, lists, nested records and plain objects ("$type" when the runtime type is
// not the declared one) look as in files; engine objects only as {"$asset": "path"}.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/reflect/Object.h"
#include "platform/reflect/ValueTraits.h"

namespace engine::serialize {

// `instance` is a record's address, or the engine::Object address of a plain object.
std::string ToJson(const void* instance, const reflect::TypeInfo& type);
void FromJson(std::string_view text, void* instance, const reflect::TypeInfo& type, std::string_view source = {});

template <class T> std::string ToJson(const T& value) {
    if constexpr (std::is_base_of_v<Object, T>)
        return ToJson(static_cast<const Object*>(&value), value.GetType());
    else
        return ToJson(static_cast<const void*>(&value), reflect::TypeOf<T>());
}

template <class T> void FromJson(std::string_view text, T& target, std::string_view source = {}) {
    if constexpr (std::is_base_of_v<Object, T>)
        FromJson(text, static_cast<Object*>(&target), target.GetType(), source);
    else
        FromJson(text, static_cast<void*>(&target), reflect::TypeOf<T>(), source);
}

// A new record read from `text`.
template <class T>
requires(!std::is_base_of_v<Object, T>) T FromJson(std::string_view text, std::string_view source = {}) {
    T value{};
    FromJson(text, value, source);
    return value;
}

}  // namespace engine::serialize
