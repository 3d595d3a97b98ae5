/*
 * Builds, inspects, compares and prints dynamic values held in one variant. Kind() is the hub:
 * IsNone, Type and Equals go through it, and because it reports a reference whose object has gone
 * as none, they agree about dead references. ToString visits the variant directly instead, and its
 * visitor yields the same empty text for a dead object. ObjectValue decides lifetime: it either
 * owns the object or only watches it.
 */
#include "platform/reflect/Value.h"

#include <charconv>
#include <cstdio>

#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueTraits.h"

namespace engine::reflect {

ObjectValue::ObjectValue(const std::shared_ptr<Object>& object) {
    if (!object) return;
    // An engine object is only watched, so holding a Value does not keep it alive; raw_ avoids a
    // lock on each get(), which consults weak_ before using it. Other objects are owned through
    // strong_.
    if (object->IsEngineObject()) {
        weak_ = object;
        raw_ = object.get();
    } else {
        strong_ = object;
    }
}

std::shared_ptr<Object> ObjectValue::lock() const {
    if (strong_) return strong_;
    // get() comes first because a destroyed engine object may still have owners; weak_.lock()
    // alone would hand it out.
    return get() ? weak_.lock() : nullptr;
}

Value::Value(const std::shared_ptr<Object>& object) {
    // A null pointer leaves the variant at monostate, so it is stored as none rather than as an
    // empty reference.
    if (object) data_ = ObjectValue(object);
}

ValueKind Value::Kind() const {
    if (const auto* o = std::get_if<ObjectValue>(&data_); o && !o->get()) return ValueKind::None;
    // The cast relies on ValueKind listing its members in the same order as the variant's
    // alternatives; std::string, for instance, has index 7 and String is 7. Insert or move a type
    // in both places together.
    return static_cast<ValueKind>(data_.index());
}

bool Value::IsNone() const { return Kind() == ValueKind::None; }

Object* Value::AsObject() const {
    const auto* o = std::get_if<ObjectValue>(&data_);
    return o ? o->get() : nullptr;
}

std::shared_ptr<Object> Value::LockObject() const {
    const auto* o = std::get_if<ObjectValue>(&data_);
    return o ? o->lock() : nullptr;
}

const TypeInfo* Value::Type() const {
    switch (Kind()) {
        case ValueKind::None:
            return nullptr;
        case ValueKind::Bool:
            return &BoolType();
        case ValueKind::Int32:
            return &Int32Type();
        case ValueKind::Int64:
            return &Int64Type();
        case ValueKind::Float:
            return &FloatType();
        case ValueKind::Double:
            return &DoubleType();
        case ValueKind::Char:
            return &CharType();
        case ValueKind::String:
            return &StringType();
        case ValueKind::Vector2:
            return &Vector2Type();
        case ValueKind::Vector3:
            return &Vector3Type();
        case ValueKind::Vector4:
            return &Vector4Type();
        case ValueKind::Quaternion:
            return &QuaternionType();
        case ValueKind::Color:
            return &ColorType();
        case ValueKind::Rect:
            return &RectType();
        case ValueKind::Enum:
            return std::get<EnumValue>(data_).type;
        case ValueKind::Record:
            return std::get<RecordValue>(data_).type;
        case ValueKind::Object:
            // Kind() returned Object only after get() gave a live pointer, so the dereference has
            // a target.
            return &AsObject()->GetType();
    }
    return nullptr;
}

namespace {
// Plain == is false for NaN against NaN, which would make a value differ from its own copy.
template <class F> bool FloatEquals(F a, F b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

bool Value::Equals(const Value& other) const {
    const ValueKind kind = Kind();
    // Equal kinds guarantee that both variants hold the same alternative, which the std::get calls
    // below need. Nothing is converted: an Int32 5 and an Int64 5 are unequal.
    if (kind != other.Kind()) return false;
    switch (kind) {
        case ValueKind::None:
            return true;
        case ValueKind::Float:
            return FloatEquals(std::get<float>(data_), std::get<float>(other.data_));
        case ValueKind::Double:
            return FloatEquals(std::get<double>(data_), std::get<double>(other.data_));
        case ValueKind::Enum: {
            const auto& a = std::get<EnumValue>(data_);
            const auto& b = std::get<EnumValue>(other.data_);
            return a.type == b.type && a.value == b.value;
        }
        case ValueKind::Record: {
            const auto& a = std::get<RecordValue>(data_);
            const auto& b = std::get<RecordValue>(other.data_);
            if (a.type != b.type) return false;
            // Copies share a box, so this settles them without a content comparison, even for a
            // type that has no equals function. Separate boxes of such a type are unequal.
            if (a.data == b.data) return true;
            const auto equals = a.type->Ops().equals;
            return equals && equals(a.data.get(), b.data.get());
        }
        case ValueKind::Object:
            return AsObject()->Equals(*other.AsObject());
        default:
            // Handles the remaining kinds with their own ==. A type without one compiles too, but
            // then two values of it never compare equal.
            return std::visit(
                [&other](const auto& a) {
                    using T = std::decay_t<decltype(a)>;
                    if constexpr (std::equality_comparable<T>)
                        return a == std::get<T>(other.data_);
                    else
                        return false;
                },
                data_);
    }
}

namespace {

std::string Number(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // to_chars writes the shortest digits that read back to the same value, and no terminating
    // zero, so the string is cut at result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// A separate overload keeps float precision: 0.1f prints as "0.1", whereas widened to double it
// would print as "0.10000000149011612".
std::string Number(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// Joins the parts with two decimals each, so {1, 2.5} becomes "(1.00, 2.50)".
std::string Tuple(std::initializer_list<float> parts) {
    std::string text = "(";
    bool first = true;
    for (float p : parts) {
        if (!first) text += ", ";
        first = false;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", p);
        text += buffer;
    }
    return text + ")";
}

// std::visit needs an overload for each alternative of the variant, so a new value type needs one
// here as well.
struct TextVisitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return Number(v); }
    std::string operator()(double v) const { return Number(v); }
    std::string operator()(char v) const { return std::string(1, v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(Vector2 v) const { return Tuple({v.x, v.y}); }
    std::string operator()(Vector3 v) const { return Tuple({v.x, v.y, v.z}); }
    std::string operator()(Vector4 v) const { return Tuple({v.x, v.y, v.z, v.w}); }
    std::string operator()(Quaternion v) const { return Tuple({v.x, v.y, v.z, v.w}); }
    std::string operator()(Color v) const { return "RGBA" + Tuple({v.r, v.g, v.b, v.a}); }
    std::string operator()(Rect v) const { return Tuple({v.x, v.y, v.width, v.height}); }
    std::string operator()(const EnumValue& v) const {
        // A number that matches no member, or an enum value without a type, prints as its digits.
        const EnumMember* m = v.type ? v.type->FindEnumMember(v.value) : nullptr;
        return m ? m->name : std::to_string(v.value);
    }
    std::string operator()(const RecordValue& v) const { return v.type ? v.type->FullName() : std::string(); }
    std::string operator()(const ObjectValue& v) const {
        const Object* o = v.get();
        return o ? o->ToString() : std::string();
    }
};

}  // namespace

std::string Value::ToString() const { return std::visit(TextVisitor{}, data_); }

}  // namespace engine::reflect
