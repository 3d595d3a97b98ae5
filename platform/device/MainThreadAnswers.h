#pragma once
// Answers of the asynchronous device requests, delivered on the main thread a given number
// of frames after they were posted, in posting order. Each engine has its own queue; what
// is still waiting when the engine ends is dropped with it.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class MainThreadAnswers final : public EngineSystem {
public:
    // Posts to the current engine's queue: `answer` runs at the start of the frame that
    // comes `frames` frames (at least one) after the current one.
    static void Post(int frames, std::function<void()> answer);

    void SampleInput(Engine& engine) override;

private:
    struct Waiting {
        std::int64_t dueFrame;
        std::function<void()> answer;
    };
    std::vector<Waiting> waiting_;
};

}  // namespace engine
