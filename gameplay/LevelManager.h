#pragma once
// The level progression: two persistent counters (the position in the level list and the
// displayed level number), the level and ball instantiated at each level start, the counters
// advanced on victory, and level start, win and loss reported to the analytics SDK.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "gameplay/LevelsSO.h"
#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/serialize/ObjectTemplate.h"

class LevelManager : public engine::Component {
    DROPSTEP_OBJECT(LevelManager)
public:
    static constexpr const char* kLevelNumberKey = "LevelNumber";
    static constexpr const char* kLevelIndexKey = "LevelIndex";
    static constexpr const char* kBallResource = "GG";

    engine::Ref<::LevelsSO> LevelsSO;  // the level list (authored)
    engine::Ref<engine::SceneObject> LoadedBall;
    engine::Ref<engine::SceneObject> LoadedLevel;

    static LevelManager* Instance() { return _instance.get(); }
    // The registered level manager; fails with a clear error when the scene has none.
    static LevelManager& Required();

    // The level number shown to the player (not the list position).
    int LevelNumber() const { return _levelIndex; }
    // The level template of list entry `i`; `i` must be a valid position.
    engine::Ref<engine::ObjectTemplate> GetLevelTemplate(int i) const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnRemove() override;

    // Destroys the previous level and ball and instantiates the level at the current list
    // position with a new ball; runs as the level-start listener.
    void LoadLevel();

private:
    void WinLevel();
    void LoseLevel();
    // Authoring command: forgets the stored counters (the running game keeps its own).
    void ResetLevel();
    void Report(const char* event, const char* logText) const;
    float Progress() const;

    static engine::Ref<LevelManager> _instance;
    engine::Ref<engine::ObjectTemplate> _ball;
    int _levelNumber = 0;
    int _levelIndex = 1;
};
