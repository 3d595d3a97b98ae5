#pragma once
// The gameplay scene's screens built in code: the four panel canvases with their texts, the
// progress bar, the panel components and the UI manager, over a hub, a score manager and a
// level manager with a list of test levels.
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/gameplay/fixtures/GameplayFixture.h"
#include "ui/LevelProgressBar.h"
#include "ui/UIManager.h"

namespace hud_testing {

inline constexpr float kBarFillTime = 0.5f;
inline constexpr float kBallFillTime = 0.4f;

struct ProgressBarParts {
    engine::Ref<App::UI::LevelProgressBar> bar;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> ball;
    engine::Ref<engine::Text> current;
    engine::Ref<engine::Text> next;
};

struct Hud {
    engine::Ref<engine::Canvas> menu, gameplay, gameover, victory;
    engine::Ref<engine::Text> levelText, scoreText;
    engine::Ref<engine::Text> gameoverLevel, gameoverProgress, victoryLevel, victoryProgress;
    ProgressBarParts bar;
    engine::Ref<UIManager> manager;
};

class HudTest : public gameplay_testing::GameplayTest {
protected:
    engine::Ref<engine::Text> MakeText(const std::string& name, const engine::Ref<engine::SceneObject>& parent);
    ProgressBarParts MakeProgressBar(const engine::Ref<engine::SceneObject>& parent = nullptr);
    // The four panels as a scene authors them: the menu shown, the others hidden.
    Hud MakeHud(bool withMenu = true);

private:
    template <class Panel>
    engine::Ref<engine::Canvas> MakeResultPanel(const std::string& name, engine::Ref<engine::Text>& level,
                                                engine::Ref<engine::Text>& progress);
};

}  // namespace hud_testing
