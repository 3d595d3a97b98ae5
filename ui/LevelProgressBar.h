#pragma once
// The bar on the heads-up display that shows how far the player is through the level. It
// never jumps: every change is animated over a fixed time, changes arriving meanwhile are
// queued and played in order, and a full bar fills its ball at the end; going down from
// full, the ball empties before the bar does. Timed in real time, unaffected by time scale.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <deque>

#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace App::UI {

class LevelProgressBar : public engine::Component {
    DROPSTEP_OBJECT(LevelProgressBar)
public:
    // Shows the current and the next level number; the bar is left where it is.
    void OnLevelChange(int level);
    // Asks the bar to move to `amount`, clamped to [0, 1].
    void UpdateSlider(float amount);

    // How many target values wait for the bar.
    std::size_t QueuedCount() const { return queue.size(); }

private:
    engine::Routine DisplaySliderValue(float endValue);
    engine::Routine UpdateBall(bool fill);
    bool IsRunning(engine::RoutineHandle routine) const;

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Image> _rightBallImage;
    engine::Ref<engine::Text> _progressBarText;
    engine::Ref<engine::Text> _currentLevelText;
    engine::Ref<engine::Text> _nextLevelText;
    float _barFillTime = 0;
    float _ballFillTime = 0;
    engine::RoutineHandle sliderRoutine;
    engine::RoutineHandle ballRoutine;
    std::deque<float> queue;
};

}  // namespace App::UI
