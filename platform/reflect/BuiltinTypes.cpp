// The built-in types: primitives and the math value kinds.
#include "platform/reflect/Registration.h"
#include "platform/reflect/ValueTraits.h"

namespace engine::reflect {

namespace {
template <class T>
const TypeInfo& Builtin(const char* fullName) {
    static const TypeInfo& info = [fullName]() -> const TypeInfo& {
        static TypeInfo type(fullName, TypeKind::Primitive);
        type.SetOps(detail::MakeOps<T>());
        type.SetNullable(std::is_same_v<T, std::string>);
        TypeRegistry::Register(type);
        return type;
    }();
    return info;
}
}  // namespace

const TypeInfo& BoolType() { return Builtin<bool>("System.Boolean"); }
const TypeInfo& Int32Type() { return Builtin<std::int32_t>("System.Int32"); }
const TypeInfo& Int64Type() { return Builtin<std::int64_t>("System.Int64"); }
const TypeInfo& FloatType() { return Builtin<float>("System.Single"); }
const TypeInfo& DoubleType() { return Builtin<double>("System.Double"); }
const TypeInfo& CharType() { return Builtin<char>("System.Char"); }
const TypeInfo& StringType() { return Builtin<std::string>("System.String"); }
const TypeInfo& Vector2Type() { return Builtin<Vector2>("Engine.Vector2"); }
const TypeInfo& Vector3Type() { return Builtin<Vector3>("Engine.Vector3"); }
const TypeInfo& Vector4Type() { return Builtin<Vector4>("Engine.Vector4"); }
const TypeInfo& QuaternionType() { return Builtin<Quaternion>("Engine.Quaternion"); }
const TypeInfo& ColorType() { return Builtin<Color>("Engine.Color"); }
const TypeInfo& RectType() { return Builtin<Rect>("Engine.Rect"); }

namespace {
[[maybe_unused]] const bool registered = [] {
    for (auto type : {&BoolType, &Int32Type, &Int64Type, &FloatType, &DoubleType, &CharType, &StringType,
                      &Vector2Type, &Vector3Type, &Vector4Type, &QuaternionType, &ColorType, &RectType})
        type();
    return true;
}();
}  // namespace

}  // namespace engine::reflect

namespace engine {

DROPSTEP_REFLECT_RECORD(ColorBlock, "Engine.ColorBlock") {
    type.Field<&ColorBlock::normalColor>("normalColor")
        .Field<&ColorBlock::highlightedColor>("highlightedColor")
        .Field<&ColorBlock::pressedColor>("pressedColor")
        .Field<&ColorBlock::selectedColor>("selectedColor")
        .Field<&ColorBlock::disabledColor>("disabledColor")
        .Field<&ColorBlock::colorMultiplier>("colorMultiplier")
        .Field<&ColorBlock::fadeDuration>("fadeDuration");
}

}  // namespace engine
