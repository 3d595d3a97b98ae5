#include "platform/device/Toast.h"

#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/device/PromptWidgets.h"
#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Toast, "Dropstep.Device.Toast", Component) {}

namespace {
constexpr int kToastOrder = 1000;
constexpr float kSlotHeight = 0.07f;  // of the screen's height
}  // namespace

Ref<Toast> Toast::Show(const std::string& message) {
    const auto slot = static_cast<float>(FindAllInScenes<Toast>().size());
    Ref<SceneObject> screen = prompt_widgets::Screen("Toast", kToastOrder);
    const float top = 0.95f - slot * (kSlotHeight + 0.01f);
    Ref<SceneObject> box = prompt_widgets::Box(screen, "Background", {{0.1f, top - kSlotHeight}, {0.9f, top}},
                                               Color{0.1f, 0.1f, 0.12f, 0.9f});
    prompt_widgets::Label(box, "Message", message, 36, {{0.04f, 0}, {0.96f, 1}})->SetColor(Color::White());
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
