/*
 * Steps loading screens frame by frame to check when they open their scene, when they start to
 * fade and what follows. Two twins are covered: SceneLoader opens GameplayScene and sends a Start
 * App event, while Corvane::SceneLoader opens IntegrationDemoScene and also waits for ads, a
 * missing network or a maximum time. Most timing tests build a screen, step through its first
 * second and then call TimeUntilFade. The last cases drive the label's dots and the fader on their
 * own.
 */
#include <gtest/gtest.h>

#include <optional>

#include "boot/CorvaneSceneLoader.h"
#include "boot/LoadingDots.h"
#include "boot/SceneLoader.h"
#include "platform/core/Objects.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/LumenDouble.h"
#include "platform/sdk/PulseRecorder.h"
#include "platform/ui/CanvasGroup.h"
#include "services/ads/LumenAdsManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogLevel;
constexpr double kFrame = 1.0 / 60;

class LoadingScreenTest : public testing_support::EngineTest {
protected:
    LoadingScreenTest() {
        engine::Network::SetOverride(engine::NetworkReachability::Reachable);
        // The lambda copies only the pointer, but name points at a string literal, so it is still
        // valid when the scene is opened later.
        for (const char* name : {"GameplayScene", "IntegrationDemoScene"})
            engine->Scenes().RegisterScene(name, [name] { engine::SceneObject::Create(std::string(name) + " root"); });
    }
    // The override is set through a static call, not on the fixture's engine, so it is cleared
    // here to keep it out of later tests.
    ~LoadingScreenTest() override { engine::Network::SetOverride(std::nullopt); }

    // A loading screen: panel with canvas group, fader and loader, and a label below it.
    template <class Loader, class Fader> engine::Ref<Loader> MakeLoadingScreen(const char* name = "Loading") {
        auto panel = MakeObject(name);
        // Overwritten on each call, so after two screens group refers to the second one's canvas
        // group.
        group = panel->Add<engine::CanvasGroup>();
        auto fader = panel->Add<Fader>();
        fader->m_fadeTime = 0.5f;
        auto loader = panel->Add<Loader>();
        loader->m_fader = fader;
        return loader;
    }
    // Steps frames until the loader asks for its fade; the loader's timeElapsed then.
    std::optional<float> TimeUntilFade(const LoadingScreen& loader, double seconds) {
        // A frame is stepped before each check, so even a fade that is already running costs one
        // more frame to notice. One second allows about 60 frames; if no fade starts in that time
        // the result is nullopt.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            StepFrames(1, kFrame);
            if (loader.IsFading()) return loader.TimeElapsed();
        }
        return std::nullopt;
    }

    std::shared_ptr<engine::PulseRecorder> pulse = engine::PulseRecorder::Install();
    engine::Ref<engine::CanvasGroup> group;
};

TEST_F(LoadingScreenTest, GameTwinFadesOnTheFirstFrameAfterTheLoad) {
    auto loader = MakeLoadingScreen<SceneLoader, PanelFadeInOut>();
    StepFrames(1, kFrame);
    EXPECT_TRUE(engine::IsKeptAlive(loader->Owner()));
    // With the frame above this makes 60 frames, one second. TimeElapsed does not count that
    // second, which is why it can be below 0.1 afterwards.
    StepFrames(59, kFrame);  // the minimum showing time
    EXPECT_FALSE(loader->IsLoading());
    const auto elapsed = TimeUntilFade(*loader, 1);
    ASSERT_TRUE(elapsed.has_value());
    EXPECT_LT(*elapsed, 0.1f);  // far below m_maxShowTime
    EXPECT_EQ(engine::ActiveSceneName(), "GameplayScene");
    EXPECT_TRUE(loader->Owner().IsActive());
}

TEST_F(LoadingScreenTest, StartAppIsSentOnceWithTheFadeInItsLoadTime) {
    auto loader = MakeLoadingScreen<SceneLoader, PanelFadeInOut>();
    StepFrames(60, kFrame);
    const auto elapsed = TimeUntilFade(*loader, 1);
    ASSERT_TRUE(elapsed.has_value());
    // A fade of 0.5 s takes 30 frames, so after 28 the panel must still be visible and nothing may
    // have been sent.
    StepFrames(28, kFrame);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_TRUE(pulse->Events().empty());
    // Up to three more frames absorb rounding in the summed frame times. Stopping on the frame
    // that brings the event gives the removal check below a known starting point.
    for (int i = 0; i < 3 && pulse->Events().empty(); ++i) StepFrames(1, kFrame);
    EXPECT_FALSE(loader->Owner().IsActive());
    ASSERT_EQ(pulse->EventNames(), (std::vector<std::string>{"Start App"}));
    const float loadTime = std::get<float>(pulse->Events()[0].properties.at("Load Time"));
    EXPECT_NEAR(loadTime, *elapsed + 0.5f, 2 * kFrame);
    // The 0.1 s delay is six frames: four fall short of it and seven in total are past it.
    StepFrames(4, kFrame);
    EXPECT_TRUE(loader);  // removed 0.1 s after hiding
    StepFrames(3, kFrame);
    EXPECT_FALSE(loader);
    StepFrames(60, kFrame);
    EXPECT_EQ(pulse->Events().size(), 1u);
}

TEST_F(LoadingScreenTest, TemplateTwinWaitsForTheAdsOrTheNetworkOrTheMaximumTime) {
    struct Case {
        const char* what;
        bool reachable;
        bool manager;
        bool adsReady;
        float fadeAfterAtLeast;
        float fadeAfterAtMost;
    };
    // The offline row fades at once although its ads are not ready, so a missing network ends the
    // wait by itself. The upper bound of 5.05 leaves three frames of slack after the five-second
    // maximum.
    const Case cases[] = {
        {"offline", false, true, false, 0, 0.1f},
        {"online, no ads ready", true, true, false, 5, 5.05f},
        {"online, both ads ready", true, true, true, 0, 0.1f},
        {"online, no ads manager", true, false, false, 5, 5.05f},
    };
    for (const auto& c : cases) {
        // Reset first, because assigning directly would build the new engine while the old one
        // still exists.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        engine->Scenes().RegisterScene("IntegrationDemoScene", [] { engine::SceneObject::Create("Demo"); });
        // Cleared for each row, since the warning count below must cover this row only.
        log->Clear();
        auto sdk = engine::LumenDouble::Install();
        engine::Network::SetOverride(c.reachable ? engine::NetworkReachability::Reachable
                                                 : engine::NetworkReachability::NotReachable);
        if (c.manager) {
            auto ads = MakeObject("Ads")->Add<LumenAdsManager>();
            // The manager has to survive the opening of IntegrationDemoScene, because the loader
            // is still waiting on its ads.
            engine::KeepAlive(ads->Owner());
            ads->interstitialAdUnitId = "i";
            ads->rewardedAdUnitId = "r";
            if (c.adsReady) {
                sdk->MakeReady("i", engine::AdFormat::Interstitial);
                sdk->MakeReady("r", engine::AdFormat::Rewarded);
            }
        }
        auto loader = MakeLoadingScreen<Corvane::SceneLoader, Corvane::PanelFadeInOut>();
        StepFrames(60, kFrame);
        // Six seconds is more than the longest expected wait of 5.05, so a missing value means
        // that the fade never came in time.
        const auto elapsed = TimeUntilFade(*loader, 6);
        ASSERT_TRUE(elapsed.has_value()) << c.what;
        EXPECT_GE(*elapsed, c.fadeAfterAtLeast) << c.what;
        EXPECT_LE(*elapsed, c.fadeAfterAtMost) << c.what;
        EXPECT_EQ(engine::ActiveSceneName(), "IntegrationDemoScene") << c.what;
        EXPECT_EQ(log->Count(LogLevel::Warning,
                             "Corvane.SceneLoader: no LumenAdsManager is registered, so the ads "
                             "never count as ready and the loading screen waits m_maxShowTime"),
                  c.manager ? 0u : 1u)
            << c.what;
    }
    EXPECT_TRUE(pulse->Events().empty());  // the template's twin reports nothing
}

TEST_F(LoadingScreenTest, ASecondLoadingScreenRemovesItsOwnObject) {
    auto first = MakeLoadingScreen<SceneLoader, PanelFadeInOut>("First");
    auto second = MakeLoadingScreen<SceneLoader, PanelFadeInOut>("Second");
    // Both screens exist before this first frame; the one created first keeps the instance, and
    // the other goes together with its whole object.
    StepFrames(1, kFrame);
    EXPECT_EQ(SceneLoader::Instance(), first.get());
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(engine::FindNamedInScenes("Second"));
}

TEST_F(LoadingScreenTest, AnUnloadableSceneIsLoggedAndTheScreenStaysUp) {
    auto loader = MakeLoadingScreen<Corvane::SceneLoader, Corvane::PanelFadeInOut>();
    loader->LoadScene = "NoSuchScene";
    StepFrames(120, kFrame);
    EXPECT_EQ(log->Count(LogLevel::Error,
                         "Corvane.SceneLoader: the scene 'NoSuchScene' could not be loaded, so the "
                         "loading screen stays up: Scene 'NoSuchScene' couldn't be loaded because "
                         "it is not known"),
              1u);
    // Ten more seconds exceed the five-second maximum seen in the table above, so that limit must
    // not force a fade after a failed load.
    StepFrames(600, kFrame);
    EXPECT_FALSE(loader->IsFading());
    EXPECT_TRUE(loader->Owner().IsActive());
    EXPECT_EQ(group->Alpha(), 1.0f);
}

TEST_F(LoadingScreenTest, LabelCyclesItsDotsOnRealTimeUntilThePanelFades) {
    auto panel = MakeObject("Panel");
    auto canvasGroup = panel->Add<engine::CanvasGroup>();
    auto labelObject = MakeObject("Label", panel);
    auto label = labelObject->Add<engine::Text>();
    label->SetText("Loading");
    labelObject->Add<LoadingText>()->m_switchTime = 0.25f;
    engine::Time::SetScale(0.5f);  // real time decides, not game time
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        // The first, short frame already shows one dot, and each later frame lasts exactly one
        // switch time. In game time 0.25 s would count as 0.125 s, and the label would change only
        // on every second step.
        StepFrames(1, i == 0 ? kFrame : 0.25);
        shown.push_back(label->GetText());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading", "Loading.", "Loading.."}));
    canvasGroup->SetAlpha(0.9f);
    StepFrames(4, 0.25);
    EXPECT_EQ(label->GetText(), "Loading..");  // the tick that saw 0.9 ended the cycle
    // Put back because the scale is set through a static call. The checks above are non-fatal, so
    // this line runs even when one fails.
    engine::Time::SetScale(1);
}

TEST_F(LoadingScreenTest, ANewFadeDropsTheRunningOnesCallback) {
    auto fader = MakeObject("Fader")->Add<PanelFadeInOut>();
    auto canvasGroup = fader->Owner().Add<engine::CanvasGroup>();
    fader->m_fadeTime = 1;
    int first = 0;
    int second = 0;
    fader->StartFade(true, [&] { ++first; });
    // Thirty frames are half of the one-second fade, hence an alpha near 0.5.
    StepFrames(30, kFrame);
    const float halfway = canvasGroup->Alpha();
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    fader->StartFade(false, [&] { ++second; });
    // Sixty frames plus one for rounding complete the second fade. The first would also have ended
    // by now, at 91 frames in total, so its count of 0 shows that it was dropped and not merely
    // late.
    StepFrames(61, kFrame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(canvasGroup->Alpha(), 1.0f);

    fader->m_fadeTime = 0;
    // No frame is stepped before the check, so the callback runs inside StartFade; callers must be
    // ready for it before that call returns.
    fader->StartFade(true, [&] { ++second; });
    EXPECT_EQ(second, 2);  // a fade of no time calls back at its first step
}

}  // namespace
