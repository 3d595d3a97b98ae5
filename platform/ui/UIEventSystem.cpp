/*
 * Turns each frame's pointer sample into handler calls on scene objects. SampleInput hit-tests the
 * pointer, updates the hovered object, then handles a press or a drag, and last a release. The hit
 * test walks the drawn canvases from front to back and each canvas's tree from its last child to
 * its first. The hovered and pressed objects are remembered between frames, and drag and release
 * go to the pressed one, wherever the pointer is by then.
 */
#include "platform/ui/UIEventSystem.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/ScrollView.h"

namespace engine {

namespace {

// Every engine gets its UI event system as it is made.
[[maybe_unused]] const bool kInstalled = (Engine::AddExtension([](Engine& e) { UIEventSystem::Of(e); }), true);

// The handler interfaces are not bases of Component, hence the dynamic casts. A new interface must
// be added here, or an object with that handler alone is never hit.
bool HandlesPointer(const Component& c) {
    return dynamic_cast<const IPointerEnterHandler*>(&c) || dynamic_cast<const IPointerExitHandler*>(&c) ||
           dynamic_cast<const IPointerDownHandler*>(&c) || dynamic_cast<const IPointerUpHandler*>(&c) ||
           dynamic_cast<const IPointerClickHandler*>(&c) || dynamic_cast<const IBeginDragHandler*>(&c) ||
           dynamic_cast<const IDragHandler*>(&c) || dynamic_cast<const IEndDragHandler*>(&c);
}

bool IsPointerTarget(const SceneObject& object, Vector2 point) {
    const auto rect = object.Find<LayoutRect>();
    if (!rect || !rect->Enabled() || !rect->ScreenRect().Contains(point)) return false;
    for (const auto& c : object.Components()) {
        // The component's own flag is enough here, since TopmostIn has already found the object
        // active in the tree.
        if (c->IsDestroyed() || !c->Enabled()) continue;
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if ((graphic && graphic->RaycastTarget()) || HandlesPointer(*c)) return true;
    }
    return false;
}

// A subtree is skipped when a nested canvas of it is not drawn or a group lets hits through.
bool SubtreeTakesHits(const SceneObject& object, bool isRoot) {
    if (!object.IsActiveInTree()) return false;
    // The root is exempt because DrawnCanvases has already asked its canvas whether it is drawn.
    if (auto canvas = object.Find<Canvas>(); canvas && !isRoot && !canvas->Enabled()) return false;
    for (const auto& group : object.FindAll<CanvasGroup>())
        if (group->Enabled() && !group->BlocksRaycasts()) return false;
    return true;
}

// A scroll view's descendants show only inside its rectangle, so only there do they take hits.
bool ClipsOut(const SceneObject& object, Vector2 point) {
    const auto view = object.Find<ScrollView>();
    const auto rect = object.Find<LayoutRect>();
    return view && view->Enabled() && rect && rect->Enabled() && !rect->ScreenRect().Contains(point);
}

// The topmost target under the point: later siblings and children draw over earlier ones.
Ref<SceneObject> TopmostIn(const SceneObject& object, Vector2 point, bool isRoot) {
    // Depth first from the last child: with overlapping children A and B, B's subtree is tried,
    // then A's, then the parent itself. A child outside its parent's rectangle can still be hit,
    // unless a scroll view clips it.
    if (!SubtreeTakesHits(object, isRoot)) return nullptr;
    const auto& children = object.Children();
    if (!ClipsOut(object, point))
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (auto hit = TopmostIn(**child, point, false)) return hit;
    return IsPointerTarget(object, point) ? Ref<SceneObject>(const_cast<SceneObject*>(&object)) : nullptr;
}

// Calls the handlers of the nearest object, from the target up, that has any; returns
// whether one was found.
template <class Handler, class Call> bool Dispatch(const Ref<SceneObject>& target, Call call) {
    for (const SceneObject* o = target.get(); o; o = o->ParentObject()) {
        // A copy, so the loop and its components outlive a handler that adds or removes
        // components.
        const std::vector<std::shared_ptr<Component>> components = o->Components();
        bool handled = false;
        for (const auto& c : components) {
            auto* handler = dynamic_cast<Handler*>(c.get());
            // Checked anew for each component, as an earlier handler on the same object may have
            // destroyed or disabled this one.
            if (!handler || c->IsDestroyed() || !c->IsEnabledInTree()) continue;
            handled = true;
            Engine::Guarded([&] { call(*handler); });
        }
        // All matching components of one object are called, but its ancestors are not. Returning
        // here also means the object is not touched again after its handlers ran.
        if (handled) return true;
    }
    return false;
}

}  // namespace

UIEventSystem& UIEventSystem::Of(Engine& engine) {
    if (auto* system = engine.FindSystem<UIEventSystem>()) return *system;
    auto system = std::make_shared<UIEventSystem>();
    engine.AddSystem(system);
    return *system;
}

UIEventSystem* UIEventSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<UIEventSystem>() : nullptr;
}

// Drops references that have gone empty, then adds the canvas only if it is absent, so registering
// twice keeps its first place in the order.
void UIEventSystem::Register(Canvas& canvas) {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    const Ref<Canvas> ref(&canvas);
    if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
}

std::vector<Canvas*> UIEventSystem::DrawnCanvases() const {
    // Higher sorting orders first; among equals, the later registered draws on top.
    std::vector<Canvas*> drawn;
    // The reverse walk puts later canvases first and the stable sort keeps that among equals: A, B
    // and C registered with orders 5, 0 and 0 come out as A, C, B.
    for (auto c = canvases_.rbegin(); c != canvases_.rend(); ++c)
        if (*c && (*c)->IsDrawn()) drawn.push_back(c->get());
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
    return drawn;
}

Ref<SceneObject> UIEventSystem::HitTest(Vector2 screenPoint) const {
    for (const Canvas* canvas : DrawnCanvases())
        if (auto hit = TopmostIn(canvas->Owner(), screenPoint, true)) return hit;
    return nullptr;
}

void UIEventSystem::SampleInput(Engine& engine) {
    const InputState& input = engine.Input();
    const Vector2 position = input.PointerPosition();
    // The first sample counts as a move, so the object under the pointer is found without waiting
    // for one.
    const bool moved = !sampled_ || !(position == lastPosition_);
    // Cleared before the early return, so that the flag speaks for this frame's press only.
    pressTaken_ = false;
    if (!moved && !input.PrimaryPressedThisFrame() && !input.PrimaryReleasedThisFrame()) return;
    // Built before lastPosition_ is overwritten, which would make the delta zero: from (10, 10) to
    // (14, 10) it is (4, 0).
    const PointerEventData event{position, position - lastPosition_, pressPosition_};
    sampled_ = true;
    lastPosition_ = position;
    const Ref<SceneObject> target = HitTest(position);
    // Comes before the press, so an object gets its enter ahead of its down.
    Hover(target, event);
    if (input.PrimaryPressedThisFrame())
        Press(target, event);
    else if (moved && input.PrimaryHeld())
        Drag(event);
    // Handled last, so a press and release within one frame still give down, click and up in that
    // order.
    if (input.PrimaryReleasedThisFrame()) Release(event);
}

void UIEventSystem::Hover(const Ref<SceneObject>& target, const PointerEventData& event) {
    if (target == hovered_) return;
    const Ref<SceneObject> left = hovered_;
    // Updated before the handlers run, so Hovered() already gives them the new object.
    hovered_ = target;
    if (left) Dispatch<IPointerExitHandler>(left, [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    if (target) Dispatch<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
}

void UIEventSystem::Press(const Ref<SceneObject>& target, const PointerEventData& event) {
    PointerEventData pressed = event;
    // The event was built with the previous press position, so the copy is corrected along with
    // the member that later drags and the release read.
    pressed.pressPosition = pressPosition_ = event.position;
    pressed_ = target;
    dragging_ = false;
    // Any hit object takes the press, even if no handler answers it.
    pressTaken_ = static_cast<bool>(target);
    if (!target) return;
    Dispatch<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(pressed); });
    Dispatch<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(pressed); });
}

void UIEventSystem::Drag(const PointerEventData& event) {
    // A press that hit nothing leaves no object here, so moving with the button held then drags
    // nothing.
    if (!pressed_) return;
    if (!dragging_) {
        dragging_ = true;
        Dispatch<IBeginDragHandler>(pressed_, [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
    }
    Dispatch<IDragHandler>(pressed_, [&](IDragHandler& h) { h.OnDrag(event); });
}

void UIEventSystem::Release(const PointerEventData& event) {
    // The press state is moved to locals and cleared first, so handlers run with the press already
    // over. End drag is sent only if the pointer moved while held.
    const Ref<SceneObject> pressed = pressed_;
    const bool dragging = dragging_;
    pressed_ = nullptr;
    dragging_ = false;
    if (!pressed) return;
    Dispatch<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (dragging) Dispatch<IEndDragHandler>(pressed, [&](IEndDragHandler& h) { h.OnEndDrag(event); });
}

}  // namespace engine
