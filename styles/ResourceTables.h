#pragma once
// The four tables of a resource dictionary, each stored with scenes as parallel key and value
// lists ("keys", "values").
#include <string>

#include "platform/reflect/Math.h"
#include "platform/reflect/Registration.h"
#include "styles/SerializableDictionary.h"
#include "styles/SimpleFontStyle.h"

namespace Hueset {

struct ColorsDictionary : SerializableDictionary<engine::Color> {};
DROPSTEP_DECLARE_TYPE(ColorsDictionary);
struct ColorBlocksDictionary : SerializableDictionary<engine::ColorBlock> {};
DROPSTEP_DECLARE_TYPE(ColorBlocksDictionary);
// Fonts are named by text.
struct FontsDictionary : SerializableDictionary<std::string> {};
DROPSTEP_DECLARE_TYPE(FontsDictionary);
struct FontDataDictionary : SerializableDictionary<SimpleFontStyle> {};
DROPSTEP_DECLARE_TYPE(FontDataDictionary);

}  // namespace Hueset
