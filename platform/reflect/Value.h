#pragma once
// The dynamic value: none, a value of a value kind (compared by content), or a reference to
// a reflected object (strong for plain objects, weak for engine objects).
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/reflect/Math.h"
#include "platform/reflect/Object.h"

namespace engine::reflect {

class TypeInfo;

// An enumeration member, kept with its type.
struct EnumValue {
    const TypeInfo* type = nullptr;
    std::int64_t value = 0;
};

// A registered value record (or list), boxed; copies share the immutable box.
struct RecordValue {
    const TypeInfo* type = nullptr;
    std::shared_ptr<const void> data;
};

// A reference to a reflected object.
class ObjectValue {
public:
    ObjectValue() = default;
    explicit ObjectValue(const std::shared_ptr<Object>& object);

    Object* get() const {
        if (strong_) return strong_.get();
        if (!raw_ || weak_.expired()) return nullptr;
        return static_cast<const EngineObject*>(raw_)->IsDestroyed() ? nullptr : raw_;
    }
    std::shared_ptr<Object> lock() const;

private:
    std::shared_ptr<Object> strong_;
    std::weak_ptr<Object> weak_;
    Object* raw_ = nullptr;
};

enum class ValueKind : std::uint8_t {
    None,
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    Char,
    String,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Rect,
    Enum,
    Record,
    Object
};

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : data_(v) {}
    Value(std::int32_t v) : data_(v) {}
    Value(std::int64_t v) : data_(v) {}
    Value(float v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(char v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(Vector2 v) : data_(v) {}
    Value(Vector3 v) : data_(v) {}
    Value(Vector4 v) : data_(v) {}
    Value(Quaternion v) : data_(v) {}
    Value(Color v) : data_(v) {}
    Value(Rect v) : data_(v) {}
    Value(EnumValue v) : data_(v) {}
    Value(RecordValue v) : data_(std::move(v)) {}
    Value(const std::shared_ptr<Object>& object);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(const std::shared_ptr<T>& object) : Value(std::static_pointer_cast<Object>(object)) {}

    ValueKind Kind() const;
    bool IsNone() const;
    // The runtime type: the value kind's type, or the referenced object's type; none for none.
    const TypeInfo* Type() const;

    template <class T> bool Is() const { return std::holds_alternative<T>(data_); }
    template <class T> const T* TryGet() const { return std::get_if<T>(&data_); }
    template <class T> T* TryGet() { return std::get_if<T>(&data_); }

    Object* AsObject() const;
    std::shared_ptr<Object> LockObject() const;
    const std::string* AsString() const { return TryGet<std::string>(); }

    // Stores a value of this alternative, reusing the current storage when it already
    // holds one (so an unchanged text is assigned without allocating).
    template <class T> void Assign(const T& v) {
        if (auto* current = std::get_if<T>(&data_))
            *current = v;
        else
            data_.template emplace<T>(v);
    }
    void Reset() { data_.template emplace<std::monostate>(); }

    // Equality of dynamic values: none equals none only; floats treat any NaN as equal to
    // any NaN; text compares ordinally; records by content; objects by the first object's
    // own equality.
    bool Equals(const Value& other) const;
    friend bool operator==(const Value& a, const Value& b) { return a.Equals(b); }

    // Text form in the invariant culture (numbers, vectors, names of enum members,
    // the object's own text form); empty for none.
    std::string ToString() const;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, char, std::string, Vector2, Vector3,
                 Vector4, Quaternion, Color, Rect, EnumValue, RecordValue, ObjectValue>
        data_;
};

}  // namespace engine::reflect
