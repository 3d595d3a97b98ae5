/*
 * Registers StageCount by name so that reflection can reach it.
 */
#include "gameplay/LevelTemplate.h"

#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(LevelTemplate, "LevelTemplate", engine::Component) {
    type.Field<&LevelTemplate::StageCount>("StageCount");
}
