/*
 * Exposes the current engine's clock as floats; every call goes through Engine::Current, so none
 * of them keeps state here.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

namespace engine {

namespace {
TimeState& Now() { return Engine::Current().Time(); }
}  // namespace

float Time::FrameTime() {
    const TimeState& t = Now();
    // The same call thus serves both kinds of update: it yields 0.02 by default inside a fixed
    // step.
    return static_cast<float>(t.inFixedStep ? t.fixedStep : t.frameTime);
}
float Time::RealFrameTime() { return static_cast<float>(Now().realFrameTime); }
float Time::GameTime() { return static_cast<float>(Now().gameTime); }
float Time::RealTime() { return static_cast<float>(Now().realTime); }
float Time::FixedStep() { return static_cast<float>(Now().fixedStep); }
void Time::SetFixedStep(float seconds) { Now().fixedStep = seconds; }
float Time::Scale() { return static_cast<float>(Now().scale); }
// Negative scales become 0, so game time can stop but not be set to run backwards.
void Time::SetScale(float scale) { Now().scale = scale < 0 ? 0 : scale; }
std::int64_t Time::FrameCount() { return Now().frameCount; }

// These keep double precision, which a float loses as the running total grows.
double detail::GameTimeNow() { return Now().gameTime; }
double detail::RealTimeNow() { return Now().realTime; }

}  // namespace engine
