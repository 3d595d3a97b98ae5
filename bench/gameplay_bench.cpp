// The game's own costs: a frame of the gameplay scene in the middle of a 500-cube level, and
// instantiating such a level, each against a hand-written loop doing the same work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "bench/PlayingCourse.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/render/AnimationCurve.h"
#include "platform/serialize/Instantiate.h"

namespace gameplay_bench {

namespace {

using namespace bench::course;

void GameplayFrameSubject(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    PlayingScene scene;
    for (auto _ : state) {
        scene.Frame();
        if (!scene.Over()) continue;
        // The clock stops while a finished run is restarted, so only frames of play are measured.
        state.PauseTiming();
        scene.Restart();
        state.ResumeTiming();
    }
}

// The same course kept by hand: cube positions with a column index for the downward probe,
// the ball's hop along the same curve, the sliding cubes, the coins near the ball and the
// camera trailing it.
class HandWrittenCourse {
public:
    HandWrittenCourse() {
        curve_.AddKey({0, 0, 0, 4});
        curve_.AddKey({0.5f, 1, 0, 0});
        curve_.AddKey({1, 0, -4, 0});
        Reset();
    }

    // Moves the ball first, because the coin test and the camera use its new position. A landing
    // comes before Slide, so the cube just hit starts moving in the same frame.
    void Frame(float dt) {
        hopTimer_ -= dt;
        // Runs from 0 to 1 over a hop: with 0.1 s left of 0.4, t is 0.75. It can pass 1 on the
        // last frame, but Land then snaps the ball to hopEnd_.
        const float t = 1 - hopTimer_ / kHopTime;
        const engine::Vector3 p = engine::Vector3::Lerp(hopStart_, hopEnd_, engine::Clamp01(t));
        ball_ = {p.x, p.y + curve_.Evaluate(t), p.z};
        if (hopTimer_ <= 0) Land();
        Slide(dt);
        TouchCoins();
        camera_ = engine::Vector3::Lerp(camera_, ball_ + engine::Vector3{6, 8, 6}, engine::Clamp01(dt * 4));
    }

private:
    static constexpr float kHopTime = 0.4f;
    static constexpr float kSlideTime = 5.0f;

    // The starting point is stored because Slide overwrites the cube's entry in cubes_ each frame
    // and must keep interpolating from the original place.
    struct Sliding {
        int cube;
        engine::Vector3 from;
        float timer;
    };

    // Packs the rounded x into the high 32 bits and the rounded z into the low ones. The unsigned
    // cast keeps a negative z from spreading into the x half: x 2.3 and z -1.2 become 2 and -1,
    // giving 0x00000002FFFFFFFF.
    static std::int64_t Column(float x, float z) {
        return (static_cast<std::int64_t>(std::floor(x + 0.5f)) << 32) ^
               static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(z + 0.5f)));
    }

    // Ends in Land, which calls Reset again if it finds no cube, so the first cube's top must lie
    // 0 to 10 units below the starting ball. Score and camera carry over.
    void Reset() {
        cubes_.clear();
        solid_.assign(kCubes, true);
        columns_.clear();
        coins_.clear();
        sliding_.clear();
        for (int i = 0; i < kCubes; ++i) {
            cubes_.push_back(CubeAt(i));
            // The index holds starting positions and is not updated as cubes slide. That works
            // because Land clears a cube's solid flag before it moves, and Probe skips such cubes.
            columns_[Column(CubeAt(i).x, CubeAt(i).z)].push_back(i);
            if (i % kCoinEvery == kCoinEvery - 1) coins_.push_back(CubeAt(i) + engine::Vector3{0, kBallHeight, 0});
        }
        hopEnd_ = CubeAt(0) + engine::Vector3{0, kBallHeight, 0};
        ball_ = hopEnd_;
        Land();
    }

    // The probe down from the ball: the nearest solid cube of its column within 10 units.
    int Probe() const {
        const auto column = columns_.find(Column(ball_.x, ball_.z));
        if (column == columns_.end()) return -1;
        int nearest = -1;
        float distance = 10;
        for (const int i : column->second) {
            // Measured to the top face, half a unit above the cube's centre: a ball at y 5 over a
            // cube at y 4 gives 0.5. A negative result means the top is above the ball.
            const float d = ball_.y - (cubes_[static_cast<std::size_t>(i)].y + 0.5f);
            if (solid_[static_cast<std::size_t>(i)] && d >= 0 && d <= distance) nearest = i, distance = d;
        }
        return nearest;
    }

    void Land() {
        ball_ = hopEnd_;
        const int cube = Probe();
        if (cube < 0) return Reset();
        solid_[static_cast<std::size_t>(cube)] = false;
        sliding_.push_back({cube, cubes_[static_cast<std::size_t>(cube)], kSlideTime});
        hopStart_ = ball_;
        hopEnd_ = ball_ + engine::Vector3{0, -1, -1};
        hopTimer_ = kHopTime;
    }

    void Slide(float dt) {
        for (Sliding& s : sliding_) {
            s.timer -= dt;
            // With 2.5 s left of 5 the fraction is 0.5, so the cube sits 5 units along x and z
            // from its start.
            cubes_[static_cast<std::size_t>(s.cube)] = engine::Vector3::Lerp(
                s.from, s.from + engine::Vector3{10, 0, 10}, engine::Clamp01(1 - s.timer / kSlideTime));
        }
        // Erased after the loop, so an expiring slide has already been clamped to its full offset.
        std::erase_if(sliding_, [](const Sliding& s) { return s.timer <= 0; });
    }

    void TouchCoins() {
        for (auto it = coins_.begin(); it != coins_.end(); ++it)
            if (engine::Vector3::Distance(*it, ball_) < kCoinRadius + 0.25f) {
                // Erasing invalidates the iterator, so the method returns at once and takes at
                // most one coin per frame.
                coins_.erase(it);
                ++score_;
                return;
            }
    }

    engine::AnimationCurve curve_;
    std::vector<engine::Vector3> cubes_;
    std::vector<bool> solid_;
    std::unordered_map<std::int64_t, std::vector<int>> columns_;
    std::vector<engine::Vector3> coins_;
    std::vector<Sliding> sliding_;
    engine::Vector3 ball_, hopStart_, hopEnd_, camera_;
    float hopTimer_ = 0;
    int score_ = 0;
};

void GameplayFrameBaseline(benchmark::State& state) {
    HandWrittenCourse course;
    // Untimed frames bring the ball partway down the course before measuring begins.
    for (int i = 0; i < kWarmFrames; ++i) course.Frame(static_cast<float>(kFrame));
    for (auto _ : state) {
        course.Frame(static_cast<float>(kFrame));
        benchmark::ClobberMemory();
    }
}

// Removes what an iteration made and lets the engine drop it, outside the measured time.
void TearDown(benchmark::State& state, engine::Engine& engine, const engine::Ref<engine::SceneObject>& root) {
    state.PauseTiming();
    engine::RemoveNow(root);
    engine.Step(kFrame);
    state.ResumeTiming();
}

void LevelInstantiateSubject(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    // The template is made once, leaving Instantiate alone in the timed part.
    const auto course = CourseTemplate();
    for (auto _ : state) TearDown(state, engine, engine::Instantiate(engine::Ref<engine::ObjectTemplate>(course)));
}

void LevelInstantiateBaseline(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    for (auto _ : state) TearDown(state, engine, BuildCourse());
}

}  // namespace

BENCHMARK(GameplayFrameSubject)->Name("gameplay_frame/subject");
BENCHMARK(GameplayFrameBaseline)->Name("gameplay_frame/baseline");
BENCHMARK(LevelInstantiateSubject)->Name("level_instantiate/subject");
BENCHMARK(LevelInstantiateBaseline)->Name("level_instantiate/baseline");

}  // namespace gameplay_bench
