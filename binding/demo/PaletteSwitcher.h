#pragma once
// The style demo's palette button: each Next() gives the dictionary's "panel" colour the next
// colour of the list and validates the dictionary, so every style binding re-applies.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflect/Math.h"
#include "styles/ResourceDictionary.h"

namespace TetherDemo {

class PaletteSwitcher : public engine::Component {
    DROPSTEP_OBJECT(PaletteSwitcher)
public:
    void Next();

    engine::Ref<Hueset::ResourceDictionary> Dictionary;
    std::string Key = "panel";
    std::vector<engine::Color> Colors;

private:
    std::size_t next_ = 0;
};

}  // namespace TetherDemo
