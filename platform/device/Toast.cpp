/*
 * Shows a message on a canvas of its own and counts frame time until the toast removes that canvas
 * object, background and label included.
 */
#include "platform/device/Toast.h"

#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registration.h"
#include "platform/ui/WidgetKit.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Toast, "Dropstep.Device.Toast", Component) {}

namespace {
constexpr int kToastOrder = 1000;
constexpr float kSlotHeight = 0.07f;  // of the screen's height
}  // namespace

Ref<Toast> Toast::Show(const std::string& message) {
    // Counted before the new toast is added, so the first gets slot 0 and spans 0.88 to 0.95 of
    // the screen's height. The second has its top at 0.95 - 0.08 = 0.87 and spans 0.80 to 0.87.
    const auto slot = static_cast<float>(FindAllInScenes<Toast>().size());
    Ref<SceneObject> screen = widgets::MakeCanvas("Toast", kToastOrder);
    const float top = 0.95f - slot * (kSlotHeight + 0.01f);
    Ref<SceneObject> box = widgets::MakePanel("Background", screen, {{0.1f, top - kSlotHeight}, {0.9f, top}},
                                              Color{0.1f, 0.1f, 0.12f, 0.9f});
    widgets::MakeLabel("Message", box, {{0.04f, 0}, {0.96f, 1}}, message, 36, Color::White());
    Ref<Toast> toast = screen->Add<Toast>();
    toast->message_ = message;
    return toast;
}

// Counted in real time, so a paused game still lets its toasts go.
void Toast::OnFrame() {
    shownFor_ += Time::RealFrameTime();
    if (shownFor_ >= ShowSeconds) Remove(OwnerRef());
}

}  // namespace engine
