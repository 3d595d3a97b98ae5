/*
 * Registers the level list and, as a separate record type, the name and template of its entries.
 */
#include "gameplay/LevelsSO.h"

DROPSTEP_REFLECT_RECORD(LevelsSO::Level, "LevelsSO.Level") {
    type.Field<&LevelsSO::Level::Name>("Name").Field<&LevelsSO::Level::LevelTemplate>("LevelTemplate");
}

DROPSTEP_REFLECT_CLASS(LevelsSO, "LevelsSO", engine::EngineObject) { type.Field<&LevelsSO::Levels>("Levels"); }
