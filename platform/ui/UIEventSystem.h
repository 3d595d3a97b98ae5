#pragma once
// Pointer events for the UI. After the frame's pointer sample it finds the UI object under
// the pointer: among the LayoutRects of drawn canvases (higher sorting order first, later
// siblings on top of earlier ones) the topmost whose screen rectangle holds the pointer and
// that carries a raycast-target Graphic or a pointer handler, below no canvas group that
// lets hits through. It then sends exit and enter when that object changes; down and click
// on a press (so a tap is a click); begin drag and drag while the pointer moves held; up
// and end drag on the release. Handlers are called on the nearest object, from the hit one
// up its ancestors, that has any of the kind. Nothing is hit-tested in frames where the
// pointer neither moved, nor was pressed or released.
//
// Every engine gets one when it is made (canvases register with it as they come alive).
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/reflect/Math.h"
#include "platform/reflect/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Engine;

class UIEventSystem final : public EngineSystem {
public:
    static UIEventSystem& Of(Engine& engine);
    // The UI event system of the current engine, if installed.
    static UIEventSystem* Current();

    void SampleInput(Engine& engine) override;

    // The topmost UI object at a screen point, or none.
    Ref<SceneObject> HitTest(Vector2 screenPoint) const;
    // Whether this frame's press landed on a UI object: game code that reads the raw press
    // checks this so a tap on a button does not also act in the game.
    bool PressTakenByUI() const { return pressTaken_; }
    Ref<SceneObject> Hovered() const { return hovered_; }

    void Register(Canvas& canvas);
    // The registered canvases, in registration order (some may read as none).
    const std::vector<Ref<Canvas>>& Canvases() const { return canvases_; }

private:
    void Hover(const Ref<SceneObject>& target, const PointerEventData& event);
    void Press(const Ref<SceneObject>& target, const PointerEventData& event);
    void Drag(const PointerEventData& event);
    void Release(const PointerEventData& event);
    std::vector<Canvas*> DrawnCanvases() const;

    std::vector<Ref<Canvas>> canvases_;
    Ref<SceneObject> hovered_;
    Ref<SceneObject> pressed_;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
    bool dragging_ = false;
    bool pressTaken_ = false;
    bool sampled_ = false;
};

}  // namespace engine
