#pragma once
// Frame time, scaled game time, real time since start-up and the fixed step of the
// current engine.
#include <cstdint>

namespace engine {

struct TimeState {
    double frameTime = 0;      // scaled seconds of this frame
    double realFrameTime = 0;  // real seconds of this frame
    double gameTime = 0;       // scaled seconds since start-up
    double realTime = 0;       // real seconds since start-up
    double fixedStep = 0.02;
    double fixedStepTime = 0;
    double scale = 1;
    double maxFrameTime = 1.0 / 3.0;
    std::int64_t frameCount = 0;  // frames completed; during a frame, that frame's index
    bool inFrame = false;
    bool inFixedStep = false;

    // The running frame's index, or between frames the last one completed.
    std::int64_t CurrentFrame() const { return inFrame ? frameCount : frameCount - 1; }
};

class Time {
public:
    // Inside a fixed step the delta is the fixed step, as physics code expects.
    static float FrameTime();
    static float RealFrameTime();
    static float GameTime();
    static float RealTime();
    static float FixedStep();
    static void SetFixedStep(float seconds);
    static float Scale();
    static void SetScale(float scale);
    static std::int64_t FrameCount();
};

}  // namespace engine
