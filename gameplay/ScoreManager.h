#pragma once
// The score of the running level (coins touched) and the two per-level totals that give it
// meaning; every write of the score is announced.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"
#include "platform/reflect/Event.h"
#include "platform/reflect/Ref.h"

class ScoreManager : public engine::Component {
    DROPSTEP_OBJECT(ScoreManager)
public:
    int TotalScore = 0;  // coins in the loaded level
    engine::Event<int> OnScoreChange;

    static ScoreManager* Instance() { return _instance.get(); }
    // The registered score manager; fails with a clear error when the scene has none.
    static ScoreManager& Required();

    int LevelTotalScore() const { return _levelTotalScore; }
    void SetLevelTotalScore(int total) { _levelTotalScore = total; }
    int Score() const { return _score; }
    // Stores the score and announces it, also when it is unchanged.
    void SetScore(int score);
    // Score ÷ LevelTotalScore; not finite when the level total is 0.
    float GetProgress() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnRemove() override;

private:
    void ResetPoints();

    static engine::Ref<ScoreManager> _instance;
    int _levelTotalScore = 0;
    int _score = 0;
};
