#pragma once
// The level list: an authored asset naming the object template of every level, in order.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>
#include <vector>

#include "platform/reflect/Object.h"
#include "platform/reflect/Ref.h"
#include "platform/reflect/Registration.h"
#include "platform/serialize/ObjectTemplate.h"

class LevelsSO : public engine::EngineObject {
    DROPSTEP_OBJECT(LevelsSO)
public:
    struct Level {
        std::string Name;  // the author's label
        engine::Ref<engine::ObjectTemplate> LevelTemplate;
        friend bool operator==(const Level&, const Level&) = default;
    };

    std::vector<Level> Levels;
};
DROPSTEP_DECLARE_TYPE(LevelsSO::Level);
