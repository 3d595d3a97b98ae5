// The built-in types: primitives and the math value kinds.
#include "platform/reflect/Registration.h"
#include "platform/reflect/ValueTraits.h"

namespace engine::reflect {

namespace {
// Each T has its own pair of statics, so the lambda runs once per type and later calls return the
// same object. The name from the first call sticks: a second accessor with the same T and another
// name would get the first one's info.
template <class T> const TypeInfo& Builtin(const char* fullName) {
    static const TypeInfo& info = [fullName]() -> const TypeInfo& {
        // Static as well, so the reference stays valid after the lambda returns.
        static TypeInfo type(fullName, TypeKind::Primitive);
        type.SetOps(detail::MakeOps<T>());
        type.SetNullable(std::is_same_v<T, std::string>);
        // Comes last, so the type is fully set up by the time it is registered.
        TypeRegistry::Register(type);
        return type;
    }();
    return info;
}
}  // namespace

const TypeInfo& BoolType() { return Builtin<bool>("bool"); }
const TypeInfo& Int32Type() { return Builtin<std::int32_t>("int32"); }
const TypeInfo& Int64Type() { return Builtin<std::int64_t>("int64"); }
const TypeInfo& FloatType() { return Builtin<float>("float32"); }
const TypeInfo& DoubleType() { return Builtin<double>("float64"); }
const TypeInfo& CharType() { return Builtin<char>("char"); }
const TypeInfo& StringType() { return Builtin<std::string>("string"); }
const TypeInfo& Vector2Type() { return Builtin<Vector2>("Dropstep.Vector2"); }
const TypeInfo& Vector3Type() { return Builtin<Vector3>("Dropstep.Vector3"); }
const TypeInfo& Vector4Type() { return Builtin<Vector4>("Dropstep.Vector4"); }
const TypeInfo& QuaternionType() { return Builtin<Quaternion>("Dropstep.Quaternion"); }
const TypeInfo& ColorType() { return Builtin<Color>("Dropstep.Color"); }
const TypeInfo& RectType() { return Builtin<Rect>("Dropstep.Rect"); }
// Written out rather than built through Builtin, because it also sets the any-value flag and its
// operations come from Value.
const TypeInfo& ObjectType() {
    static const TypeInfo& info = []() -> const TypeInfo& {
        static TypeInfo type("object", TypeKind::Primitive);
        type.SetOps(detail::MakeOps<Value>());
        type.SetNullable(true);
        type.SetHoldsAnyValue(true);
        TypeRegistry::Register(type);
        return type;
    }();
    return info;
}

namespace {
// Calls each accessor during static initialisation, so the types are registered even if no other
// code asks for them. An accessor left off this list would register its type only when first
// called. One already called by another initialiser just returns its existing info.
[[maybe_unused]] const bool registered = [] {
    for (auto type : {&BoolType, &Int32Type, &Int64Type, &FloatType, &DoubleType, &CharType, &StringType, &Vector2Type,
                      &Vector3Type, &Vector4Type, &QuaternionType, &ColorType, &RectType, &ObjectType})
        type();
    return true;
}();
}  // namespace

}  // namespace engine::reflect

namespace engine {

DROPSTEP_REFLECT_RECORD(ColorBlock, "Dropstep.ColorBlock") {
    // Each name is a string separate from its member pointer, so renaming the C++ member leaves
    // the registered name unchanged.
    type.Field<&ColorBlock::normalColor>("normalColor")
        .Field<&ColorBlock::highlightedColor>("highlightedColor")
        .Field<&ColorBlock::pressedColor>("pressedColor")
        .Field<&ColorBlock::selectedColor>("selectedColor")
        .Field<&ColorBlock::disabledColor>("disabledColor")
        .Field<&ColorBlock::colorMultiplier>("colorMultiplier")
        .Field<&ColorBlock::fadeDuration>("fadeDuration");
}

}  // namespace engine
