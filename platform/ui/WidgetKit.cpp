/*
 * Each builder creates a scene object, gives it a LayoutRect through Place, then adds and sets up
 * its components. MakeButton is composed of the other two: a panel for the background and a label
 * as its child, with the Button added to the panel itself.
 */
#include "platform/ui/WidgetKit.h"

#include "platform/core/Objects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"

namespace engine::widgets {

namespace {

// The zero size delta leaves the anchors alone to decide the size; default anchors fill the
// parent.
void Place(SceneObject& object, Anchors anchors) {
    auto rect = object.Add<LayoutRect>();
    rect->SetAnchorMin(anchors.min);
    rect->SetAnchorMax(anchors.max);
    rect->SetSizeDelta({0, 0});
}

}  // namespace

Ref<SceneObject> MakeCanvas(const std::string& name, int sortingOrder) {
    auto root = SceneObject::Create(name);
    Place(*root, {});
    root->Add<Canvas>()->SetSortingOrder(sortingOrder);
    KeepAlive(*root);
    return root;
}

Ref<SceneObject> MakePanel(const std::string& name, const Ref<SceneObject>& parent, Anchors anchors, Color color) {
    auto panel = SceneObject::Create(name, parent);
    Place(*panel, anchors);
    panel->Add<Image>()->SetColor(color);
    return panel;
}

Ref<Text> MakeLabel(const std::string& name, const Ref<SceneObject>& parent, Anchors anchors, std::string text,
                    int fontSize, Color color) {
    auto object = SceneObject::Create(name, parent);
    Place(*object, anchors);
    auto label = object->Add<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAlignment::Centre);
    label->SetColor(color);
    // The label lies over its parent, so it must not take the pointer hits meant for a button
    // beneath.
    label->SetRaycastTarget(false);
    return label;
}

Ref<Button> MakeButton(const std::string& name, const Ref<SceneObject>& parent, Anchors anchors, Color color,
                       std::string label, std::function<void()> onClick) {
    auto panel = MakePanel(name, parent, anchors, color);
    MakeLabel(name + " Label", panel, {}, std::move(label), 40, Color::White());
    auto button = panel->Add<Button>();
    // onClick must hold a callable: calling an empty std::function throws std::bad_function_call
    // at the click.
    button->onClick->AddListener(HandlerKey::Token(button.get(), "clicked"),
                                 [onClick = std::move(onClick)] { onClick(); });
    return button;
}

}  // namespace engine::widgets
