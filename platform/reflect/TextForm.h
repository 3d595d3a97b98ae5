#pragma once
// The text form of a dynamic value in the current culture. The culture service installs
// its formatter at start-up; until then numbers are written in the invariant culture.
#include <string>

#include "platform/reflect/Value.h"

namespace engine::reflect {

using TextFormatter = std::string (*)(const Value& value);

std::string CultureText(const Value& value);
void SetCultureTextFormatter(TextFormatter formatter);

}  // namespace engine::reflect
