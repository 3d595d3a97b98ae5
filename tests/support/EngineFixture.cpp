/*
 * Gives each test its own engine with a fixed seed and a silent console; time moves only through
 * StepFrames.
 */
#include "tests/support/EngineFixture.h"

namespace testing_support {

EngineTest::EngineTest() {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::Options options;
    options.seed = 12345;
    engine = std::make_unique<engine::Engine>(options);
}

// Destroyed here, while the subscriptions and the log sink still exist as members.
EngineTest::~EngineTest() { engine.reset(); }

void EngineTest::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine->Step(dt);
}

engine::Ref<engine::SceneObject> EngineTest::MakeObject(const std::string& name,
                                                        const engine::Ref<engine::SceneObject>& parent) {
    return engine::SceneObject::Create(name, parent);
}

}  // namespace testing_support
