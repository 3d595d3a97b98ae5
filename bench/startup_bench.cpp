// Start-up: opening the gameplay scene headless in a fresh engine (nothing cached), against
// reading and parsing the scene file alone. What the scene names beyond its own file (the
// level list, materials, the ball) is the difference.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/Json.h"
#include "platform/serialize/TextFiles.h"

namespace startup_bench {

namespace {

constexpr const char* kScene = "GameplayScene";

// Runs `work` once per iteration in an engine made and ended outside the measured time.
template <class Work> void InFreshEngines(benchmark::State& state, Work work) {
    engine::Log::SetConsoleEnabled(false);
    const engine::ScopedPrefs prefs;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        state.ResumeTiming();
        work(*engine);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}

void StartupGameplaySceneSubject(benchmark::State& state) {
    InFreshEngines(state, [](engine::Engine& engine) { engine.Scenes().Open(kScene); });
}

void StartupGameplaySceneBaseline(benchmark::State& state) {
    InFreshEngines(state, [](engine::Engine&) {
        const auto file = engine::AssetDatabase::Current().SceneFile(kScene);
        const auto document =
            engine::serialize::ParseJson(engine::serialize::ReadTextFile(file.string()), file.string());
        benchmark::DoNotOptimize(document.size());
    });
}

}  // namespace

BENCHMARK(StartupGameplaySceneSubject)->Name("startup_gameplay_scene/subject");
BENCHMARK(StartupGameplaySceneBaseline)->Name("startup_gameplay_scene/baseline");

}  // namespace startup_bench
