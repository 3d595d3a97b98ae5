// The cost of a raycast among thousands of colliders against testing one known box by hand,
// and how the cost of destroying a level grows with its size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/ColdCaches.h"
#include "bench/ScalingSizes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace {

constexpr int kCubes = 5000;
constexpr int kCubeLayer = 8;

// A level-like layout: staircases going one step down and one step back per cube.
std::vector<engine::Vector3> StaircasePositions() {
    std::mt19937 rng(11);
    std::vector<engine::Vector3> positions;
    engine::Vector3 cursor;
    while (positions.size() < kCubes) {
        if (positions.size() % 100 == 0) cursor = {static_cast<float>(positions.size() / 10), 0, 0};
        cursor += rng() % 2 ? engine::Vector3{0, -1, -1} : engine::Vector3{-1, -1, 0};
        positions.push_back(cursor);
    }
    return positions;
}

// The probe the ball makes: straight down from one unit above a cube.
engine::Vector3 ProbeOrigin(engine::Vector3 cube) { return cube + engine::Vector3{0, 1, 0}; }

void RaycastGridSubject(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    const auto positions = StaircasePositions();
    for (const auto& p : positions) {
        auto cube = engine::SceneObject::Create("cube");
        cube->SetLayer(kCubeLayer);
        cube->Transform().SetPosition(p);
        cube->Add<engine::BoxCollider>();
    }
    engine.Step(0.02);
    const auto mask = engine::LayerMask::Layer(kCubeLayer);
    std::size_t i = 0;
    for (auto _ : state) {
        engine::RayHit hit;
        const bool found =
            engine::Physics::Raycast(ProbeOrigin(positions[i]), engine::Vector3::Down(), 10.0f, mask, hit);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(hit.distance);
        i = (i + 1) % positions.size();
    }
}

// A slab test of the ray against the one box known to be under the probe.
void RaycastGridBaseline(benchmark::State& state) {
    const auto positions = StaircasePositions();
    const engine::Vector3 direction = engine::Vector3::Down();
    std::size_t i = 0;
    for (auto _ : state) {
        const engine::Vector3 origin = ProbeOrigin(positions[i]);
        const engine::Vector3 lo = positions[i] - engine::Vector3::One() * 0.5f;
        const engine::Vector3 hi = positions[i] + engine::Vector3::One() * 0.5f;
        float enter = 0, exit = 10.0f;
        const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z};
        const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
        bool found = true;
        for (int a = 0; a < 3 && found; ++a) {
            if (d[a] == 0) {
                found = o[a] >= l[a] && o[a] <= h[a];
                continue;
            }
            const float t0 = (l[a] - o[a]) / d[a], t1 = (h[a] - o[a]) / d[a];
            enter = std::max(enter, std::min(t0, t1));
            exit = std::min(exit, std::max(t0, t1));
            found = enter <= exit;
        }
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(enter);
        i = (i + 1) % positions.size();
    }
}

using namespace bench::scaling;

// Destroying a level before its first physics step: a root with `cubes` children, each a
// cube with a box collider on a staircase, built outside the measured time, then removed
// together with the frame that lets them go. Every iteration destroys kLarge
// cubes in levels of `cubes`, so the ratio of two sizes is the ratio of their costs per cube.
// Each level is out of the caches when it goes, as a level played for a while is: a small
// one just built would be destroyed from the caches, a large one from memory. One level is
// destroyed before the measured ones: the engine's removal lists grow to a level's size on
// its first teardown and are reused by every later one, as a game's retries reuse them.

engine::Ref<engine::SceneObject> BuildLevel(int cubes) {
    auto level = engine::SceneObject::Create("Level");
    for (int i = 0; i < cubes; ++i) {
        auto cube = engine::SceneObject::Create("Block_0", level);
        cube->SetLayer(kCubeLayer);
        cube->Transform().SetLocalPosition({static_cast<float>(i % 2), static_cast<float>(-i), static_cast<float>(-i)});
        cube->Add<engine::BoxCollider>();
    }
    return level;
}

void DestroyLevels(benchmark::State& state, int cubes) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    bench::ColdCaches caches;
    const double step = engine.Time().fixedStep;  // a physics step in every frame
    engine.Step(step);
    engine::RemoveNow(BuildLevel(cubes));
    engine.Step(step);
    for (auto _ : state)
        for (int done = 0; done < kLarge; done += cubes) {
            state.PauseTiming();
            const auto level = BuildLevel(cubes);
            caches.Evict();
            state.ResumeTiming();
            engine::RemoveNow(level);
            engine.Step(step);
        }
}

void LevelDestroyScalingSubject(benchmark::State& state) { DestroyLevels(state, kLarge); }
void LevelDestroyScalingBaseline(benchmark::State& state) { DestroyLevels(state, kSmall); }

}  // namespace

BENCHMARK(RaycastGridSubject)->Name("raycast_grid/subject");
BENCHMARK(RaycastGridBaseline)->Name("raycast_grid/baseline");
BENCHMARK(LevelDestroyScalingSubject)
    ->Name("level_destroy_scaling/subject")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(LevelDestroyScalingBaseline)
    ->Name("level_destroy_scaling/baseline")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
