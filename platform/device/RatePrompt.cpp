#include "platform/device/RatePrompt.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/device/PromptWidgets.h"
#include "platform/device/Toast.h"
#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(RatePromptPanel, "Dropstep.Device.RatePromptPanel", Component) {
    type.Method<&RatePromptPanel::Rate>("Rate").Method<&RatePromptPanel::Later>("Later");
}

namespace {

constexpr int kPromptOrder = 900;

}  // namespace

DROPSTEP_DEVICE_SLOT(RatePrompt, DesktopRatePrompt)

void DesktopRatePrompt::Show() {
    if (!FindFirstInScenes<RatePromptPanel>()) RatePromptPanel::Open();
}

Ref<RatePromptPanel> RatePromptPanel::Open() {
    using namespace prompt_widgets;
    Ref<SceneObject> screen = Screen("RatePrompt", kPromptOrder);
    Ref<RatePromptPanel> panel = screen->Add<RatePromptPanel>();
    Box(screen, "Shade", {}, Color{0, 0, 0, 0.55f});
    Ref<SceneObject> card = Box(screen, "Card", {{0.08f, 0.35f}, {0.92f, 0.65f}}, Color{0.97f, 0.97f, 0.98f, 1});
    Label(card, "Title", "Enjoying " + Application::ProductName() + "?", 56, {{0.05f, 0.72f}, {0.95f, 0.95f}})
        ->SetColor(Color{0.1f, 0.1f, 0.12f, 1});
    Label(card, "Hint", "Tap a star to rate it", 36, {{0.05f, 0.58f}, {0.95f, 0.72f}})
        ->SetColor(Color{0.35f, 0.35f, 0.4f, 1});
    constexpr float width = 0.9f / Stars;
    for (int star = 1; star <= Stars; ++star) {
        const float left = 0.05f + width * static_cast<float>(star - 1);
        PushButton(card, "Star " + std::to_string(star), "\u2605",
                   {{left + 0.01f, 0.3f}, {left + width - 0.01f, 0.55f}}, [panel, star] {
                       if (panel) panel->Rate(star);
                   });
    }
    PushButton(card, "Later", "later", {{0.3f, 0.05f}, {0.7f, 0.24f}}, [panel] {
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
