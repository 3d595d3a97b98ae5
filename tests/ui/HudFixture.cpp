/*
 * Builds the HUD's object tree in code and fills the components' authored fields by reflected
 * name, so a renamed field fails here as it would in a scene. Objects, canvases and texts come
 * first, then the panels that refer to them, and the manager last, because SetField stores a
 * reference that must already exist. A failed assertion inside SetField returns from SetField
 * alone, so building goes on and the test is marked failed.
 */
#include "tests/ui/HudFixture.h"

#include "ui/GameOverPanel.h"
#include "ui/GameplayPanel.h"
#include "ui/VictoryPanel.h"

namespace hud_testing {

namespace {
engine::Ref<engine::Canvas> MakeCanvas(engine::Ref<engine::SceneObject> object, bool shown) {
    auto canvas = object->Add<engine::Canvas>();
    canvas->SetEnabled(shown);
    return canvas;
}
}  // namespace

engine::Ref<engine::Text> HudTest::MakeText(const std::string& name, const engine::Ref<engine::SceneObject>& parent) {
    return MakeObject(name, parent)->Add<engine::Text>();
}

ProgressBarParts HudTest::MakeProgressBar(const engine::Ref<engine::SceneObject>& parent) {
    ProgressBarParts parts;
    auto object = MakeObject("ProgressBar", parent);
    parts.slider = MakeObject("Slider", object)->Add<engine::Slider>();
    parts.ball = MakeObject("Ball", object)->Add<engine::Image>();
    // The ball starts empty; tests expect it to stay at 0 until the bar is full.
    parts.ball->SetFillAmount(0);
    parts.current = MakeText("Current", object);
    parts.next = MakeText("Next", object);
    parts.bar = object->Add<App::UI::LevelProgressBar>();
    SetField(*parts.bar, "_slider", parts.slider);
    SetField(*parts.bar, "_rightBallImage", parts.ball);
    SetField(*parts.bar, "_currentLevelText", parts.current);
    SetField(*parts.bar, "_nextLevelText", parts.next);
    SetField(*parts.bar, "_progressBarText", MakeText("Label", object));
    SetField(*parts.bar, "_barFillTime", kBarFillTime);
    SetField(*parts.bar, "_ballFillTime", kBallFillTime);
    return parts;
}

// A hidden result panel with its two texts.
template <class Panel>
engine::Ref<engine::Canvas> HudTest::MakeResultPanel(const std::string& name, engine::Ref<engine::Text>& level,
                                                     engine::Ref<engine::Text>& progress) {
    // Only the canvas is disabled, not the object, so the panel component can still receive
    // results and fill its texts while hidden. The template body can stay in this source file
    // because its calls are here too.
    auto object = MakeObject(name);
    auto canvas = MakeCanvas(object, false);
    level = MakeText("Level", object);
    progress = MakeText("Progress", object);
    auto panel = object->Add<Panel>();
    SetField(*panel, "m_levelNumber", level);
    SetField(*panel, "m_Progress", progress);
    return canvas;
}

Hud HudTest::MakeHud(bool withMenu) {
    Hud hud;
    // Without a menu, hud.menu stays an empty reference and is passed on as such to _menuPanel
    // below.
    if (withMenu) hud.menu = MakeCanvas(MakeObject("Menu"), true);

    auto gameplay = MakeObject("GameplayPanel");
    hud.gameplay = MakeCanvas(gameplay, false);
    hud.levelText = MakeText("Level", gameplay);
    hud.scoreText = MakeText("Score", gameplay);
    hud.bar = MakeProgressBar(gameplay);
    auto panel = gameplay->Add<GameplayPanel>();
    SetField(*panel, "m_levelText", hud.levelText);
    SetField(*panel, "m_scoreText", hud.scoreText);
    SetField(*panel, "m_progressBar", hud.bar.bar);

    hud.gameover = MakeResultPanel<GameOverPanel>("GameOverPanel", hud.gameoverLevel, hud.gameoverProgress);
    hud.victory = MakeResultPanel<VictoryPanel>("VictoryPanel", hud.victoryLevel, hud.victoryProgress);

    hud.manager = MakeObject("UI")->Add<UIManager>();
    SetField(*hud.manager, "_gamePlayPanel", hud.gameplay);
    SetField(*hud.manager, "_gameoverPanel", hud.gameover);
    SetField(*hud.manager, "_victoryPanel", hud.victory);
    SetField(*hud.manager, "_menuPanel", hud.menu);
    return hud;
}

}  // namespace hud_testing
