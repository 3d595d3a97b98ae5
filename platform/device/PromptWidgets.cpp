/*
 * Builds a prompt's pieces by nesting: each builder makes a scene object stretched between
 * fractions of its parent's rectangle, then adds the component that gives it a look or a
 * behaviour. A button is a box with a label inside it, so the label's anchors are fractions of the
 * button, not of the screen.
 */
#include "platform/device/PromptWidgets.h"

#include "platform/core/Objects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"

namespace engine::prompt_widgets {

namespace {

Ref<SceneObject> Placed(const Ref<SceneObject>& parent, const std::string& name, Anchors anchors) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    Ref<LayoutRect> rect = object->Add<LayoutRect>();
    rect->SetAnchorMin(anchors.min);
    rect->SetAnchorMax(anchors.max);
    // Adds nothing to the span between the anchors, so the rectangle is exactly that part of the
    // parent.
    rect->SetSizeDelta({0, 0});
    return object;
}

}  // namespace

Ref<SceneObject> Screen(const std::string& name, int sortingOrder) {
    Ref<SceneObject> screen = Placed(nullptr, name, {});
    screen->Add<Canvas>()->SetSortingOrder(sortingOrder);
    KeepAlive(*screen);
    return screen;
}

Ref<SceneObject> Box(const Ref<SceneObject>& parent, const std::string& name, Anchors anchors, Color color) {
    Ref<SceneObject> box = Placed(parent, name, anchors);
    box->Add<Image>()->SetColor(color);
    return box;
}

Ref<Text> Label(const Ref<SceneObject>& parent, const std::string& name, const std::string& text, int fontSize,
                Anchors anchors) {
    Ref<Text> label = Placed(parent, name, anchors)->Add<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAlignment::Centre);
    // The text takes no pointer hits, so a press on a button's label reaches the button behind it.
    label->SetRaycastTarget(false);
    return label;
}

Ref<Button> PushButton(const Ref<SceneObject>& parent, const std::string& name, const std::string& label,
                       Anchors anchors, std::function<void()> clicked) {
    Ref<SceneObject> box = Box(parent, name, anchors, Color{0.25f, 0.45f, 0.85f, 1});
    Label(box, "Label", label, 40, {})->SetColor(Color::White());
    Ref<Button> button = box->Add<Button>();
    button->onClick->AddListener(HandlerKey::Token(button.get(), "clicked"), std::move(clicked));
    return button;
}

}  // namespace engine::prompt_widgets
