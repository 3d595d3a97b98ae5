#pragma once
// Frame time, scaled game time, real time since start-up and the fixed step of the
// current engine.
#include <cstdint>

namespace engine {

struct FrameTime {
    double deltaTime = 0;          // scaled seconds of this frame
    double unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;               // scaled seconds since start-up
    double realtimeSinceStartup = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
    std::int64_t frameCount = 0;  // frames completed; during a frame, that frame's index
    bool inFrame = false;
    bool inFixedStep = false;

    // The running frame's index, or between frames the last one completed.
    std::int64_t CurrentFrame() const { return inFrame ? frameCount : frameCount - 1; }
};

class Time {
public:
    // Inside a fixed step the delta is the fixed step, as physics code expects.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float GameTime();
    static float RealtimeSinceStartup();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();
};

}  // namespace engine
