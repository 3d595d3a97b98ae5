/*
 * Resolves a resource name to a value, using the table's default when the name has no value. The
 * typed getters share one template lookup, and the GetOrDefault that takes a table type boxes
 * their results for ResourceBinding. Validate works the other way: it stamps the dictionary and
 * tells the bindings to fetch their values again.
 */
#include "styles/ResourceDictionary.h"

#include <chrono>

#include "platform/core/Objects.h"
#include "styles/ResourceBinding.h"

namespace Hueset {

DROPSTEP_REFLECT_ENUM(ResourceDictionaryType, "Hueset.ResourceDictionaryType",
                      {{"Color", ResourceDictionaryType::Color},
                       {"ColorBlock", ResourceDictionaryType::ColorBlock},
                       {"Font", ResourceDictionaryType::Font},
                       {"FontData", ResourceDictionaryType::FontData}});

DROPSTEP_REFLECT_RECORD(ColorsDictionary, "Hueset.ColorsDictionary") {
    type.Field<&ColorsDictionary::keys>("keys").Field<&ColorsDictionary::values>("values");
}
DROPSTEP_REFLECT_RECORD(ColorBlocksDictionary, "Hueset.ColorBlocksDictionary") {
    type.Field<&ColorBlocksDictionary::keys>("keys").Field<&ColorBlocksDictionary::values>("values");
}
DROPSTEP_REFLECT_RECORD(FontsDictionary, "Hueset.FontsDictionary") {
    type.Field<&FontsDictionary::keys>("keys").Field<&FontsDictionary::values>("values");
}
DROPSTEP_REFLECT_RECORD(FontDataDictionary, "Hueset.FontDataDictionary") {
    type.Field<&FontDataDictionary::keys>("keys").Field<&FontDataDictionary::values>("values");
}

DROPSTEP_REFLECT_CLASS(ResourceDictionary, "Hueset.ResourceDictionary", engine::Component) {
    // _defaultColorBlock and _defaultFontData are not registered, so scenes do not author them and
    // they keep the values set in code.
    type.Authored<&ResourceDictionary::_defaultColor>("_defaultColor")
        .Authored<&ResourceDictionary::_defaultFont>("_defaultFont")
        .Authored<&ResourceDictionary::_colors>("_colors")
        .Authored<&ResourceDictionary::_colorBlocks>("_colorBlocks")
        .Authored<&ResourceDictionary::_fonts>("_fonts")
        .Authored<&ResourceDictionary::_fontSyles>("_fontSyles")
        .Property<&ResourceDictionary::TimeStamp, &ResourceDictionary::SetTimeStamp>("TimeStamp")
        .Method<&ResourceDictionary::Validate>("Validate");
}

namespace {

// The platform's default colour block, as 8-bit channels.
engine::ColorBlock DefaultColorBlock() {
    // The parameters are floats, so the division keeps its fraction: 200 gives about 0.784 and 128
    // about 0.502.
    const auto rgba = [](float r, float g, float b, float a) {
        return engine::Color{r / 255, g / 255, b / 255, a / 255};
    };
    engine::ColorBlock block;
    block.normalColor = rgba(255, 255, 255, 255);
    block.highlightedColor = rgba(245, 245, 245, 255);
    block.pressedColor = rgba(200, 200, 200, 255);
    block.selectedColor = rgba(245, 245, 245, 255);
    block.disabledColor = rgba(200, 200, 200, 128);
    block.colorMultiplier = 1;
    block.fadeDuration = 0.1f;
    return block;
}

// The system's millisecond tick count, as a 32-bit signed number (it wraps).
std::int32_t TickCount() {
    // The steady clock does not jump when the system time is changed, so a later validation is not
    // stamped earlier for that reason.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    // Keeps the low 32 bits. The result turns negative after 2^31 ms, about 24.9 days: a count of
    // 3,000,000,000 becomes -1,294,967,296.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

}  // namespace

ResourceDictionary::ResourceDictionary() : _defaultColorBlock(DefaultColorBlock()) {}

engine::Color ResourceDictionary::GetColorOrDefault(const std::string& key) const {
    // Calls the static template with three arguments, not the boxed overload. With keys "title"
    // and "body" but a single value, "title" returns that value and "body" returns the default.
    return GetOrDefault(_colors, _defaultColor, key);
}

engine::ColorBlock ResourceDictionary::GetColorBlockOrDefault(const std::string& key) const {
    return GetOrDefault(_colorBlocks, _defaultColorBlock, key);
}

std::string ResourceDictionary::GetFontOrDefault(const std::string& key) const {
    return GetOrDefault(_fonts, _defaultFont, key);
}

SimpleFontStyle ResourceDictionary::GetFontStyleOrDefault(const std::string& key) const {
    return GetOrDefault(_fontSyles, _defaultFontData, key);
}

Tether::DynamicValue ResourceDictionary::GetOrDefault(ResourceDictionaryType resourceType,
                                                      const std::string& key) const {
    Tether::DynamicValue value;
    switch (resourceType) {
        case ResourceDictionaryType::Color:
            return Tether::DynamicValue(GetColorOrDefault(key));
        case ResourceDictionaryType::ColorBlock:
            engine::reflect::ValueTraits<engine::ColorBlock>::Store(GetColorBlockOrDefault(key), value);
            return value;
        case ResourceDictionaryType::Font: {
            std::string font = GetFontOrDefault(key);
            // An empty name, whether stored or the default, becomes an empty value rather than an
            // empty text, so the target receives "no font".
            return font.empty() ? Tether::DynamicValue() : Tether::DynamicValue(std::move(font));
        }
        case ResourceDictionaryType::FontData:
            // AsApplyResource later recognises a text style by its record type, so the style must
            // be boxed whole.
            engine::reflect::ValueTraits<SimpleFontStyle>::Store(GetFontStyleOrDefault(key), value);
            return value;
    }
    // Reached when the enum holds a number outside 0 to 3, which its 32-bit base type permits.
    return value;
}

std::vector<std::string> ResourceDictionary::GetKeys(ResourceDictionaryType resourceType) const {
    switch (resourceType) {
        case ResourceDictionaryType::Color:
            // Keys are copied out in stored order, including repeated ones and any that have no
            // value.
            return _colors.Keys();
        case ResourceDictionaryType::ColorBlock:
            return _colorBlocks.Keys();
        case ResourceDictionaryType::Font:
            return _fonts.Keys();
        case ResourceDictionaryType::FontData:
            return _fontSyles.Keys();
    }
    return {};
}

void ResourceDictionary::Validate() {
    // The stamp must come before the loop, because UpdateTarget copies it. Stamped afterwards, the
    // bindings would hold the older number and OnAfterFrame would apply them all a second time.
    _timeStamp = TickCount();
    // Bindings are not filtered by dictionary; one that refers to another dictionary re-applies
    // from its own.
    for (const auto& binding : engine::FindAllInScenes<ResourceBinding>()) binding->UpdateTarget();
}

}  // namespace Hueset
