#pragma once
// Builds screens in code from the engine's UI components (the desktop stand-ins' ad cards,
// banner and debugger; toasts and the rate prompt), so they are drawn and clicked like any
// other UI.
#include <functional>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine::widgets {

// A rectangle between two corners given as fractions of the parent's rectangle.
struct Anchors {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
};

// A top-level canvas filling the screen, kept alive across scene loads, drawn above the game.
Ref<SceneObject> MakeCanvas(const std::string& name, int sortingOrder);
// A rectangle placed by anchors in its parent, filled with `color` (a clear colour draws
// nothing but still takes pointer hits).
Ref<SceneObject> MakePanel(const std::string& name, const Ref<SceneObject>& parent, Anchors anchors, Color color);
Ref<Text> MakeLabel(const std::string& name, const Ref<SceneObject>& parent, Anchors anchors, std::string text,
                    int fontSize, Color color);
// A panel with a centred label that runs `onClick` when pressed.
Ref<Button> MakeButton(const std::string& name, const Ref<SceneObject>& parent, Anchors anchors, Color color,
                       std::string label, std::function<void()> onClick);

}  // namespace engine::widgets
