/*
 * Opens the rating panel and handles its answer. Show opens one only when a search of the scenes
 * finds none. Open puts the panel component on the canvas object that holds the shade, the card
 * and the buttons, so when Rate or Later removes the component's owner, the entire prompt goes
 * with it.
 */
#include "platform/device/RatePrompt.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/device/Toast.h"
#include "platform/reflect/Registration.h"
#include "platform/ui/WidgetKit.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(RatePromptPanel, "Dropstep.Device.RatePromptPanel", Component) {
    type.Method<&RatePromptPanel::Rate>("Rate").Method<&RatePromptPanel::Later>("Later");
}

namespace {

// Lower than the toasts' order of 1000, so the thank-you toast is drawn over a prompt.
constexpr int kPromptOrder = 900;

}  // namespace

DROPSTEP_DEVICE_SLOT(RatePrompt, DesktopRatePrompt)

void DesktopRatePrompt::Show() {
    if (!FindFirstInScenes<RatePromptPanel>()) RatePromptPanel::Open();
}

Ref<RatePromptPanel> RatePromptPanel::Open() {
    using namespace widgets;
    const Color kStarColour{0.25f, 0.45f, 0.85f, 1};
    Ref<SceneObject> screen = MakeCanvas("RatePrompt", kPromptOrder);
    Ref<RatePromptPanel> panel = screen->Add<RatePromptPanel>();
    MakePanel("Shade", screen, {}, Color{0, 0, 0, 0.55f});
    Ref<SceneObject> card = MakePanel("Card", screen, {{0.08f, 0.35f}, {0.92f, 0.65f}}, Color{0.97f, 0.97f, 0.98f, 1});
    MakeLabel("Title", card, {{0.05f, 0.72f}, {0.95f, 0.95f}}, "Enjoying " + Application::ProductName() + "?", 56,
              Color{0.1f, 0.1f, 0.12f, 1});
    MakeLabel("Hint", card, {{0.05f, 0.58f}, {0.95f, 0.72f}}, "Tap a star to rate it", 36,
              Color{0.35f, 0.35f, 0.4f, 1});
    // The stars share the card's width from 0.05 to 0.95, which gives each 0.9 / 5 = 0.18. Star 3
    // has its left at 0.05 + 0.36 = 0.41, and with a gap of 0.01 on both sides its button spans
    // 0.42 to 0.58.
    constexpr float width = 0.9f / Stars;
    for (int star = 1; star <= Stars; ++star) {
        const float left = 0.05f + width * static_cast<float>(star - 1);
        // The handler runs long after this loop has ended, so it captures the panel and the star's
        // number by value.
        MakeButton("Star " + std::to_string(star), card, {{left + 0.01f, 0.3f}, {left + width - 0.01f, 0.55f}},
                   kStarColour, "\u2605", [panel, star] {
                       if (panel) panel->Rate(star);
                   });
    }
    MakeButton("Later", card, {{0.3f, 0.05f}, {0.7f, 0.24f}}, kStarColour, "later", [panel] {
        if (panel) panel->Later();
    });
    return panel;
}

void RatePromptPanel::Rate(int stars) {
    if (stars < 1 || stars > Stars)
        throw ArgumentOutOfRangeError("a rating has 1 to " + std::to_string(Stars) + " stars, not " +
                                      std::to_string(stars));
    Log::Info("Rated " + std::to_string(stars) + " of " + std::to_string(Stars) + " stars");
    Toast::Show("Thank you for rating " + Application::ProductName() + "!");
    Remove(OwnerRef());
}

void RatePromptPanel::Later() {
    Log::Info("Rating later");
    Remove(OwnerRef());
}

}  // namespace engine
