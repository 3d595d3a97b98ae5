#pragma once
// Sits on the root of every level's object template: how many points fill its progress bar.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"

class LevelTemplate : public engine::Component {
    DROPSTEP_OBJECT(LevelTemplate)
public:
    int StageCount = 0;
};
