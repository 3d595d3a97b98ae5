#pragma once
// Building blocks of the device services' on-screen prompts (toasts, the rate prompt):
// engine UI objects placed by anchors on the screen. Internal to platform/device.
#include <functional>
#include <string>

#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine::prompt_widgets {

// A rectangle between two corners given as fractions of the parent's rectangle.
struct Anchors {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
};

// A top-level object filling the screen with a Canvas drawn above the game's panels. It
// is kept alive, so a scene load does not cut a prompt short.
Ref<SceneObject> Screen(const std::string& name, int sortingOrder);
// A coloured box.
Ref<SceneObject> Box(const Ref<SceneObject>& parent, const std::string& name, Anchors anchors, Color color);
Ref<Text> Label(const Ref<SceneObject>& parent, const std::string& name, const std::string& text, int fontSize,
                Anchors anchors);
// A box with a centred label that calls `clicked` when pressed.
Ref<Button> PushButton(const Ref<SceneObject>& parent, const std::string& name, const std::string& label,
                       Anchors anchors, std::function<void()> clicked);

}  // namespace engine::prompt_widgets
