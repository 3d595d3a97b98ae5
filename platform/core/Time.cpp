#include "platform/core/Time.h"

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

namespace engine {

namespace {
FrameTime& Now() { return Engine::Current().Time(); }
}  // namespace

float Time::DeltaTime() {
    const FrameTime& t = Now();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::UnscaledDeltaTime() { return static_cast<float>(Now().unscaledDeltaTime); }
float Time::GameTime() { return static_cast<float>(Now().time); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Now().realtimeSinceStartup); }
float Time::FixedDeltaTime() { return static_cast<float>(Now().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) { Now().fixedDeltaTime = seconds; }
float Time::TimeScale() { return static_cast<float>(Now().timeScale); }
void Time::SetTimeScale(float scale) { Now().timeScale = scale < 0 ? 0 : scale; }
std::int64_t Time::FrameCount() { return Now().frameCount; }

double detail::GameTimeNow() { return Now().time; }
double detail::RealTimeNow() { return Now().realtimeSinceStartup; }


}  // namespace engine
