#pragma once
// Sits on the root of every level's object template: how many points fill its progress bar.
#include "platform/core/Component.h"

class LevelTemplate : public engine::Component {
    DROPSTEP_OBJECT(LevelTemplate)
public:
    int StageCount = 0;
};
