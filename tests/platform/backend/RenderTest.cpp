/*
 * Draws frames in a window and judges the pixels read back: sky, ball and cube colours, HUD text,
 * panel fading, button states and scroll clipping, plus draw and upload counts. Some cases compare
 * one pixel with an expected colour, others count the pixels that differ between two frames.
 * Screen positions count y up from the lower left corner, while FrameImage rows count down from
 * the top, so helpers convert between the two. Frames meant for comparison are drawn with Draw(0),
 * leaving the test's own change as the difference.
 */
#include <gtest/gtest.h>

#include "gameplay/CubeBlock.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerController.h"
#include "gameplay/bot/CourseMap.h"
#include "gameplay/bot/CoursePlanner.h"
#include "gameplay/bot/TapBot.h"
#include "platform/render/GradientSky.h"
#include "platform/render/MeshVisual.h"
#include "platform/ui/WidgetKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"
#include "tests/platform/backend/WindowFixture.h"

namespace {

using engine::Color;
using engine::Vector2;

// Software rendering differs a little between machines; colours are compared within this.
constexpr float kTolerance = 0.04f;
constexpr Color kMagenta{1, 0, 1, 1};

// A lit surface of `base`: some shade of it, far from every other colour of the scene.
bool LooksLike(Color pixel, Color base) {
    // Dividing by the brightest channel removes the shade: {0.5, 0, 0.5} becomes {1, 0, 1}, the
    // same hue as kMagenta. The floor of 0.01 keeps a black pixel from dividing by zero; it stays
    // black and matches no bright base.
    const float brightest = std::max({pixel.r, pixel.g, pixel.b, 0.01f});
    const float baseBrightest = std::max({base.r, base.g, base.b, 0.01f});
    const Color hue{pixel.r / brightest, pixel.g / brightest, pixel.b / brightest, 1};
    const Color baseHue{base.r / baseBrightest, base.g / baseBrightest, base.b / baseBrightest, 1};
    return testing_support::Difference(hue, baseHue) < 0.2f;
}

class RenderTest : public testing_support::WindowTest {
protected:
    // Counts the pixels of `rect` (screen pixels) that differ between two frames.
    static int ChangedPixels(const engine::FrameImage& a, const engine::FrameImage& b, engine::Rect rect) {
        // Both frames must have the same size, since the loops take their bounds from the first
        // one.
        int changed = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                // Image row 0 is the top of the screen: in a frame 640 high it becomes y = 639,
                // and row 639 becomes y = 0.
                const bool inside = rect.Contains({static_cast<float>(x), static_cast<float>(a.height - 1 - y)});
                const auto p = a.At(x, y), q = b.At(x, y);
                // One channel moving by more than 24 is enough; smaller differences are ignored.
                if (inside && (std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 24))
                    ++changed;
            }
        return changed;
    }
    engine::Ref<engine::SceneObject> Panel(const std::string& name) const {
        return engine->Scenes().ActiveScene().FindRoot(name);
    }
};

TEST_F(RenderTest, TheSkysTopAndBottomRowsCarryTheGradientsEndColours) {
    engine->Scenes().Open("GameplayScene");
    Draw();
    auto sky = engine::FindFirstInScenes<engine::GradientSky>();
    ASSERT_TRUE(sky);
    // Three columns, near both edges and in the middle, show that the end colours hold across the
    // width. ColorAt(1) belongs to the top row and ColorAt(0) to the bottom one.
    for (const float x : {2.0f, kWidth / 2.0f, kWidth - 3.0f}) {
        EXPECT_LT(testing_support::Difference(PixelAt({x, kHeight - 1.0f}), sky->ColorAt(1)), kTolerance) << x;
        EXPECT_LT(testing_support::Difference(PixelAt({x, 0}), sky->ColorAt(0)), kTolerance) << x;
    }

    // A new level's gradient reaches the screen in the next frame.
    sky->SetGradient(engine::Gradient::Through({{0.1f, 0.8f, 0.2f, 1}, {0.9f, 0.1f, 0.6f, 1}}));
    Draw();
    EXPECT_LT(testing_support::Difference(PixelAt({5, 0}), {0.1f, 0.8f, 0.2f, 1}), kTolerance);
    EXPECT_LT(testing_support::Difference(PixelAt({5, kHeight - 1.0f}), {0.9f, 0.1f, 0.6f, 1}), kTolerance);
    // Halfway up, the two colours are averaged: (0.1 + 0.9) / 2 = 0.5, (0.8 + 0.1) / 2 = 0.45,
    // (0.2 + 0.6) / 2 = 0.4.
    EXPECT_LT(testing_support::Difference(PixelAt({5, kHeight / 2.0f}), {0.5f, 0.45f, 0.4f, 1}), kTolerance);
}

TEST_F(RenderTest, TheBallAndTheCubesItCollectedShowTheBallsColour) {
    StartLevel();
    LevelManager& levels = LevelManager::Required();
    auto ballVisual = levels.LoadedBall->Find<engine::MeshVisual>();
    // The material is shared, so this one change also colours the cubes that take over the ball's
    // material when collected.
    ballVisual->SharedMaterial()->SetColor(kMagenta);
    // The bot's taps for the level, for the first hop and into the second.
    const auto& ballControl = *levels.LoadedBall->Find<PlayerController>();
    // The course is read from the loaded level and the ball's control, the planner picks the
    // winning route, and the bot turns that route into taps.
    TapBot bot(*engine, ballControl, *CoursePlanner(CourseMap::Read(*levels.LoadedLevel, ballControl)).BestWin(),
               1.0 / 60.0);
    bot.Begin();
    // At the bot's frame length of 1/60 s, 36 frames are 0.6 s of play. AfterFrame follows each
    // drawn frame so that the bot keeps pace with the ball.
    for (int i = 0; i < 36; ++i) {
        Draw();
        bot.AfterFrame();
    }
    ASSERT_FALSE(ballControl.IsGameOver());

    const Vector2 ball = ScreenOf(levels.LoadedBall->Transform().Position());
    EXPECT_TRUE(LooksLike(PixelAt(ball), kMagenta)) << ball.x << ", " << ball.y;

    // With the ball hidden the collected cubes show its colour; with them hidden too, no cube
    // left on the course does.
    ballVisual->SetEnabled(false);
    // Cubes are sorted by whether they hold the very same material object as the ball, not by
    // their colour, so the pixel checks below remain an independent test.
    std::vector<engine::Ref<engine::MeshVisual>> collected, ahead;
    for (const auto& cube : engine::FindAllInScenes<CubeBlock>()) {
        const auto visual = cube->Owner().Find<engine::MeshVisual>();
        (visual->SharedMaterial() == ballVisual->SharedMaterial() ? collected : ahead).push_back(visual);
    }
    // Without a cube in each group the loops below would pass without checking a pixel.
    ASSERT_GE(collected.size(), 1u);
    ASSERT_GE(ahead.size(), 1u);
    const auto topOf = [&](const engine::Ref<engine::MeshVisual>& visual) {
        return ScreenOf(visual->Transform().Position() + engine::Vector3{0, 0.5f, 0});
    };
    Draw(0);
    for (const auto& visual : collected) EXPECT_TRUE(LooksLike(PixelAt(topOf(visual)), kMagenta));
    for (const auto& visual : collected) visual->SetEnabled(false);
    Draw(0);
    for (const auto& visual : ahead) {
        const Vector2 top = topOf(visual);
        // Cubes further along the course can lie outside the window, where there is no pixel to
        // read.
        if (top.x >= 0 && top.y >= 0 && top.x < kWidth && top.y < kHeight) {
            EXPECT_FALSE(LooksLike(PixelAt(top), kMagenta)) << visual->Owner().Name();
        }
    }
}

TEST_F(RenderTest, TheHudsLevelTextDrawsGlyphPixelsInsideItsRectangleOnly) {
    StartLevel();
    const auto levelText = Panel("GameplayPanel")->FindBelow<engine::Text>();
    // FindBelow returns a single Text, so its name is checked before its rectangle is used as the
    // expected area.
    ASSERT_EQ(levelText->Owner().Name(), "LevelText");
    const engine::Rect rect = levelText->Owner().Find<engine::LayoutRect>()->ScreenRect();
    const engine::FrameImage with = Draw(0);
    levelText->SetText("");
    const engine::FrameImage without = Draw(0);

    const int inside = ChangedPixels(with, without, rect);
    const int everywhere = ChangedPixels(with, without, {0, 0, kWidth, kHeight});
    EXPECT_GT(inside, 30);
    // Equal counts mean that no pixel changed outside the rectangle. The minimum of 30 above rules
    // out a pass with nothing drawn.
    EXPECT_EQ(everywhere, inside);
}

TEST_F(RenderTest, ACanvasGroupAtAlphaZeroDrawsNothingAndFadesInBetween) {
    engine->Scenes().Open("GameplayScene");
    const auto menu = Panel("MenuPanel");
    auto group = menu->Add<engine::CanvasGroup>();
    const engine::FrameImage shown = Draw(0);
    group->SetAlpha(0);
    const engine::FrameImage faded = Draw(0);
    // Disabling the canvas gives the reference frame without the menu; alpha 0 must match it pixel
    // for pixel within the threshold.
    menu->Find<engine::Canvas>()->SetEnabled(false);
    const engine::FrameImage hidden = Draw(0);
    menu->Find<engine::Canvas>()->SetEnabled(true);
    group->SetAlpha(0.5f);
    const engine::FrameImage half = Draw(0);

    const engine::Rect screen{0, 0, kWidth, kHeight};
    EXPECT_EQ(ChangedPixels(faded, hidden, screen), 0);
    const int menuPixels = ChangedPixels(shown, hidden, screen);
    // The menu has to cover a good number of pixels, or the zero difference above would prove
    // nothing.
    EXPECT_GT(menuPixels, 1000);
    const int halfPixels = ChangedPixels(half, hidden, screen);
    EXPECT_GT(halfPixels, 0);
    // Half alpha must differ from both the hidden and the full menu, so it is really drawn in
    // between and not rounded to either end.
    EXPECT_GT(ChangedPixels(half, shown, screen), 0);
}

TEST_F(RenderTest, CubesOfOneMaterialAreOneDrawAndAnUnchangedFrameUploadsNothing) {
    StartLevel();
    Draw();
    const int calls = window->Scene().DrawCalls();
    // The sky, then one draw per mesh and material on screen: cubes of four kinds, coins, the ball.
    EXPECT_LE(calls, 8);
    // The first of these frames takes up whatever the last timed frame changed. The second repeats
    // it unchanged, and the upload counts read afterwards are for that frame.
    Draw(0);
    Draw(0);
    EXPECT_EQ(window->Scene().Uploads(), 0);
    EXPECT_EQ(window->Ui().Uploads(), 0);
}

}  // namespace

namespace {

void PushMotion(Vector2 screen) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<int>(screen.x);
    // SDL counts y down from the top, so a screen y of 5 in a window 640 high is sent as 635.
    event.motion.y = testing_support::WindowTest::kHeight - static_cast<int>(screen.y);
    SDL_PushEvent(&event);
}

TEST_F(RenderTest, AButtonShowsTheColoursOfItsStatesAsThePointerComesAndGoes) {
    engine->Scenes().Open("GameplayScene");
    const auto start = Panel("MenuPanel")->FindBelow<engine::Button>();
    const engine::Rect rect = start->Owner().Find<engine::LayoutRect>()->ScreenRect();
    const Vector2 inside{rect.x + rect.height * 0.4f, rect.y + rect.height / 2};  // clear of the label
    const Vector2 away{5, 5};
    // The order matters: the motion is queued, the draw delivers it and shows the resulting state,
    // and the pixel is read from that frame.
    auto shade = [&](Vector2 pointer) {
        PushMotion(pointer);
        Draw(0);
        return PixelAt(inside);
    };
    const Color normal = shade(away);
    const Color highlighted = shade(inside);
    EXPECT_EQ(engine::UIEventSystem::Of(*engine).Hovered(), &start->Owner());
    EXPECT_LT(highlighted.r, normal.r - 0.02f);
    EXPECT_LT(testing_support::Difference(shade(away), normal), 0.004f);  // the pointer left
    start->SetInteractable(false);
    // The pointer is away from the button here, so the change of colour comes from the disabled
    // state and not from hovering.
    EXPECT_GT(testing_support::Difference(shade(away), normal), 0.1f);
}

}  // namespace

namespace {

TEST_F(RenderTest, AScrollViewClipsItsContentToItsRectangle) {
    auto canvas = engine::widgets::MakeCanvas("Canvas", 0);
    // Anchors are fractions of the parent: in a 360 x 640 window the view covers x 90 to 270 and y
    // 160 to 320.
    auto view = engine::widgets::MakePanel("View", canvas, {{0.25f, 0.25f}, {0.75f, 0.5f}}, {0, 0, 0, 0});
    view->Add<engine::ScrollView>();
    // Content reaching twice the view's height below it, and a nested view clipping within the first.
    auto content = engine::widgets::MakePanel("Content", view, {{0, -1}, {1, 1}}, kMagenta);
    // Content spans x 90 to 270 and y 0 to 320, which puts this view at x 180 to 360 and y 80 to
    // 240. Clipped by the outer view, x 180 to 270 and y 160 to 240 remain.
    auto inner = engine::widgets::MakePanel("Inner", content, {{0.5f, 0.25f}, {1.5f, 0.75f}}, {0, 0, 0, 0});
    inner->Add<engine::ScrollView>();
    engine::widgets::MakePanel("Deep", inner, {{-1, -1}, {2, 2}}, {0, 1, 0, 1});
    Draw(0);
    const engine::Rect shown = view->Find<engine::LayoutRect>()->ScreenRect();
    // With the view at y 160 to 320, middle is 240 and nested is 200, inside the part both views
    // share.
    const float middle = shown.y + shown.height / 2, nested = shown.y + shown.height / 4;
    EXPECT_TRUE(LooksLike(PixelAt({shown.x + 10, middle}), kMagenta));
    EXPECT_FALSE(LooksLike(PixelAt({shown.x + 10, shown.y - 10}), kMagenta));  // content below the view
    EXPECT_TRUE(LooksLike(PixelAt({shown.x + shown.width - 10, nested}), {0, 1, 0, 1}));
    // This point is at x = 280, within the nested view's own rectangle but beyond the outer view's
    // edge at 270, so it shows that nested clips intersect.
    EXPECT_FALSE(LooksLike(PixelAt({shown.x + shown.width + 10, nested}), {0, 1, 0, 1}));  // past both views
    // A change of clip rectangle ends a batch, so each clipped region costs a draw of its own.
    EXPECT_EQ(window->Ui().DrawCalls(), 3);  // the canvas, the view, the nested view
}

}  // namespace
