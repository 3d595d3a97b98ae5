/*
 * Plays requested bar amounts one at a time, as routines that advance once a frame. UpdateSlider
 * starts DisplaySliderValue when nothing runs and queues the amount otherwise; each run ends by
 * starting another for the oldest queued amount, until the queue is empty. The two routine handles
 * are the shared state that decides between starting and queueing.
 */
#include "ui/LevelProgressBar.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registration.h"

namespace App::UI {

DROPSTEP_REFLECT_CLASS(LevelProgressBar, "App.UI.LevelProgressBar", engine::Component) {
    type.Authored<&LevelProgressBar::_slider>("_slider")
        .Authored<&LevelProgressBar::_rightBallImage>("_rightBallImage")
        .Authored<&LevelProgressBar::_progressBarText>("_progressBarText")
        .Authored<&LevelProgressBar::_currentLevelText>("_currentLevelText")
        .Authored<&LevelProgressBar::_nextLevelText>("_nextLevelText")
        .Authored<&LevelProgressBar::_barFillTime>("_barFillTime")
        .Authored<&LevelProgressBar::_ballFillTime>("_ballFillTime")
        .Method<&LevelProgressBar::OnLevelChange>("OnLevelChange")
        .Method<&LevelProgressBar::UpdateSlider>("UpdateSlider");
}

namespace {
// How far an animation that began at `startTime` and lasts `duration` real seconds has come.
// A duration of 0 or less completes at once.
float Fraction(float startTime, float duration) {
    // Also keeps a zero divisor out of the line below, where 0.5 s into a 2 s animation gives
    // 0.25.
    if (duration <= 0) return 1;
    return engine::Clamp01((engine::Time::RealTime() - startTime) / duration);
}
}  // namespace

void LevelProgressBar::OnLevelChange(int level) {
    _currentLevelText->SetText(std::to_string(level));
    _nextLevelText->SetText(std::to_string(level + 1));
}

void LevelProgressBar::UpdateSlider(float amount) {
    // Clamped before the branch, so queued amounts are in range too.
    amount = engine::Clamp01(amount);
    if (IsRunning(sliderRoutine) || IsRunning(ballRoutine)) {
        queue.push_back(amount);
        return;
    }
    sliderRoutine = StartRoutine(DisplaySliderValue(amount));
}

// A handle counts as set while its routine runs: a routine ended with its object's
// deactivation must not leave the bar queueing for ever.
bool LevelProgressBar::IsRunning(engine::RoutineHandle routine) const {
    return routine && engine::Engine::Current().Routines().IsRunning(routine);
}

engine::Routine LevelProgressBar::DisplaySliderValue(float endValue) {
    // The ball empties only when a full bar is to go down: from 1 to 0.3 it does, from 0.8 to 0.3
    // it is left alone and a single frame passes instead.
    if (_slider->Value() >= 1 && endValue < _slider->Value()) ballRoutine = StartRoutine(UpdateBall(false));
    if (IsRunning(ballRoutine))
        co_await ballRoutine;
    else
        co_await engine::NextFrame{};

    // Start value and time are taken after the wait above, so time spent emptying the ball does
    // not shorten the bar's own animation.
    const float startValue = _slider->Value();
    const float startTime = engine::Time::RealTime();
    float fraction = 0;
    // The value is set before the test, so even a zero duration gets one pass, and the last pass
    // uses fraction 1. From 0.2 to 0.6 over 2 s, the bar stands at 0.4 after 1 s.
    do {
        fraction = Fraction(startTime, _barFillTime);
        _slider->SetValue(engine::Lerp(startValue, endValue, fraction));
        co_await engine::NextFrame{};
    } while (fraction < 1);

    if (_slider->Value() >= 1) {
        // Awaited inside this routine, so amounts that arrive while the ball fills still find the
        // bar busy and are queued.
        co_await StartRoutine(UpdateBall(true));
        sliderRoutine = {};
    }
    if (queue.empty()) {
        sliderRoutine = {};
        co_return;
    }
    const float next = queue.front();
    queue.pop_front();
    // The successor's handle replaces this routine's own, so later requests keep queueing behind
    // it.
    sliderRoutine = StartRoutine(DisplaySliderValue(next));
}

engine::Routine LevelProgressBar::UpdateBall(bool fill) {
    const float startValue = fill ? 0.0f : 1.0f;
    const float endValue = fill ? 1.0f : 0.0f;
    const float startTime = engine::Time::RealTime();
    // Emptying takes half as long as filling: with _ballFillTime at 0.4, the ball fills in 0.4 s
    // and empties in 0.2 s.
    const float fillingTime = fill ? _ballFillTime : _ballFillTime * 0.5f;
    float fraction = 0;
    do {
        fraction = Fraction(startTime, fillingTime);
        _rightBallImage->SetFillAmount(engine::Lerp(startValue, endValue, fraction));
        co_await engine::NextFrame{};
    } while (fraction < 1);
    ballRoutine = {};
}

}  // namespace App::UI
