#pragma once
// The benchmarks' course: a 500-cube level (one long staircase the ball goes down on its own,
// a coin every fifth cube) and the gameplay scene playing it mid-level.
#include <memory>
#include <vector>

#include "gameplay/LevelsSO.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"
#include "platform/serialize/ObjectTemplate.h"

namespace bench::course {

constexpr int kCubes = 500;
constexpr int kCoinEvery = 5;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kBallHeight = 0.75f;
constexpr float kCoinRadius = 0.24f;  // as the shipped coin: clear of the cube it stands on
constexpr int kWarmFrames = 120;      // enough hops for a dozen cubes to be sliding

// Cube i of the course.
engine::Vector3 CubeAt(int i);

// The course as the shipped levels are made: a root with its LevelTemplate, cubes with a box
// collider, a renderer and a CubeBlock, and the coins.
engine::Ref<engine::SceneObject> BuildCourse();
std::shared_ptr<engine::ObjectTemplate> CourseTemplate();

// The gameplay scene with the course as its only level, started and hopping.
class PlayingScene {
public:
    PlayingScene();

    void Frame() { engine_.Step(kFrame); }
    // Whether the level ended (lost or won) since the last restart. Told by the game's own
    // end-of-level events, so that asking costs the measured frames nothing.
    bool Over() const { return over_; }
    // A new level through the start control's operation, the first tap, and the warm-up.
    void Restart();
    engine::Engine& Engine() { return engine_; }

private:
    engine::ScopedPrefs prefs_;
    engine::Engine engine_;
    std::shared_ptr<engine::ObjectTemplate> course_ = CourseTemplate();
    std::shared_ptr<LevelsSO> list_ = std::make_shared<LevelsSO>();
    bool over_ = false;
    std::vector<engine::Subscription> endings_;
};

}  // namespace bench::course
