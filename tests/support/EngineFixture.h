#pragma once
// A headless engine with a manual clock, a fixed seed and a log capture, for one test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Runs `frames` frames of `dt` seconds each.
    void StepFrames(int frames, double dt = 1.0 / 60.0);
    engine::Ref<engine::SceneObject> MakeObject(const std::string& name = "Object",
                                                const engine::Ref<engine::SceneObject>& parent = nullptr);
    bool Logged(engine::LogLevel level, const std::string& text) const { return log->Contains(level, text); }

    std::shared_ptr<engine::LogCapture> log = std::make_shared<engine::LogCapture>();
    engine::ScopedLogSink logGuard{log};
    std::unique_ptr<engine::Engine> engine;
    // Subscriptions a test makes, held until it ends.
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace testing_support
