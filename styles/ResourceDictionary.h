#pragma once
// A scene's colours, widget colour blocks, fonts and text styles, by name, each table with a
// default for keys it lacks. TimeStamp (not stored) is the millisecond tick of the last
// validation, which makes every resource binding of the open scenes re-apply.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>
#include <string>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "platform/core/Component.h"
#include "styles/ResourceDictionaryType.h"
#include "styles/ResourceTables.h"

namespace Hueset {

class ResourceDictionary : public engine::Component {
    DROPSTEP_OBJECT(ResourceDictionary)
public:
    ResourceDictionary();

    std::int32_t TimeStamp() const { return _timeStamp; }
    void SetTimeStamp(std::int32_t stamp) { _timeStamp = stamp; }

    engine::Color GetColorOrDefault(const std::string& key) const;
    engine::ColorBlock GetColorBlockOrDefault(const std::string& key) const;
    std::string GetFontOrDefault(const std::string& key) const;
    SimpleFontStyle GetFontStyleOrDefault(const std::string& key) const;
    template <class V>
    static V GetOrDefault(const SerializableDictionary<V>& dictionary, const V& defaultValue, const std::string& key) {
        const V* found = dictionary.TryGet(key);
        return found ? *found : defaultValue;
    }
    // The typed lookup of the table, boxed; none for a table outside the four.
    Tether::DynamicValue GetOrDefault(ResourceDictionaryType resourceType, const std::string& key) const;
    // The keys of the table; none for a table outside the four.
    std::vector<std::string> GetKeys(ResourceDictionaryType resourceType) const;

    ColorsDictionary& Colors() { return _colors; }
    ColorBlocksDictionary& ColorBlocks() { return _colorBlocks; }
    FontsDictionary& Fonts() { return _fonts; }
    FontDataDictionary& FontStyles() { return _fontSyles; }
    void SetDefaultColor(engine::Color color) { _defaultColor = color; }

    // Authoring validation: stamps the dictionary with the current tick and re-applies every
    // resource binding in the loaded scenes.
    void Validate();
    void OnSettingsEdited() override { Validate(); }

private:
    std::int32_t _timeStamp = 0;
    engine::Color _defaultColor = engine::Color::Black();
    std::string _defaultFont;
    engine::ColorBlock _defaultColorBlock;
    SimpleFontStyle _defaultFontData;
    ColorsDictionary _colors;
    ColorBlocksDictionary _colorBlocks;
    FontsDictionary _fonts;
    FontDataDictionary _fontSyles;
};

}  // namespace Hueset
