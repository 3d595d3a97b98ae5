#pragma once
// Object templates by name: Load("GG") is "<assets>/resources/GG.template.json".
#include <string_view>

#include "platform/reflect/Ref.h"
#include "platform/serialize/ObjectTemplate.h"

namespace engine {

class ResourceLibrary {
public:
    // The template, loaded once by the current engine's asset database; none, with a
    // warning, when there is no such file. A malformed file throws FormatError.
    static Ref<ObjectTemplate> Load(std::string_view name);
};

}  // namespace engine
