/*
 * Shows one tooltip visual at a time, driven by pointer events that the elements and the open
 * visual pass on to a shared controller. Entering an element records it as pending and starts a
 * delayed step that opens whatever is pending when it runs. Leaving the element or the visual
 * starts a delayed check that closes the visual if neither is entered by then. The flags and the
 * pending data are what link the events to these later steps.
 */
#include "binding/controls/ToolTip.h"

#include "binding/databinding/BindingContext.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"
#include "platform/serialize/Instantiate.h"
#include "platform/ui/LayoutRect.h"

namespace Tether::Controls {

DROPSTEP_REFLECT_CLASS(ToolTip, "Tether.Controls.ToolTip", engine::Component) {
    type.Field<&ToolTip::Template>("Template")
        .Field<&ToolTip::Text>("Text")
        .Field<&ToolTip::UseBindingContext>("UseBindingContext")
        .Field<&ToolTip::Delay>("Delay")
        .Property<&ToolTip::GetData>("Data");
}

DROPSTEP_REFLECT_CLASS(ToolTipContainer, "Tether.Controls.ToolTipContainer", engine::Component) {
    type.Field<&ToolTipContainer::Controller>("Controller");
}

DROPSTEP_REFLECT_CLASS(ToolTipController, "Tether.Controls.ToolTipController", engine::Component) {
    type.Field<&ToolTipController::DefaultTemplate>("DefaultTemplate")
        .Property<&ToolTipController::CurrentVisual>("CurrentVisual");
}

// The controller is looked up here and kept; without one, both pointer handlers do nothing.
void ToolTip::OnFirstFrame() { m_controller = FindAbove<ToolTipController>(); }

void ToolTip::OnPointerEnter(const engine::PointerEventData& event) {
    if (auto* controller = m_controller.get()) controller->ToolTipEnter(*this, event);
}

void ToolTip::OnPointerExit(const engine::PointerEventData&) {
    if (auto* controller = m_controller.get()) controller->ToolTipExit(*this);
}

DynamicValue ToolTip::GetData() const {
    if (UseBindingContext)
        if (const auto context = FindAbove<DataBinding::BindingContext>()) return context->Value();
    if (!m_toolTipData.IsNone()) return m_toolTipData;
    return DynamicValue(Text);
}

void ToolTipContainer::OnPointerEnter(const engine::PointerEventData&) {
    if (auto* controller = Controller.get()) controller->ToolTipContainerEnter();
}

void ToolTipContainer::OnPointerExit(const engine::PointerEventData& event) {
    if (auto* controller = Controller.get()) controller->ToolTipContainerExit(event);
}

engine::Routine ToolTipController::RunAfter(float seconds, void (ToolTipController::*step)()) {
    co_await engine::RealSeconds{seconds};
    (this->*step)();
}

void ToolTipController::ToolTipEnter(ToolTip& toolTip, const engine::PointerEventData& eventData) {
    engine::Log::Info("ToolTip Entered");
    // Coming back to the element already shown only sets the flag, so an exit check still waiting
    // leaves the visual open instead of it being closed and built again.
    if (m_toolTip.get() == &toolTip) {
        m_isToolTipEntered = true;
        return;
    }
    // Only the element entered last is pending. The event data is copied because the visual is
    // placed after this call has returned.
    m_isPendingToolTipEntered = true;
    m_pendingToolTip = engine::Ref<ToolTip>(&toolTip);
    m_pendingEventData = eventData;
    StartRoutine(RunAfter(toolTip.Delay, &ToolTipController::OpenToolTipDelayed));
}

void ToolTipController::OpenToolTipDelayed() {
    // With a Delay of 0.1 s and the pointer gone after 0.06 s, ToolTipExit has cleared the flag
    // and this run opens nothing.
    if (m_isPendingToolTipEntered) OpenPendingToolTip();
}

void ToolTipController::OpenPendingToolTip() {
    if (ToolTip* pending = m_pendingToolTip.get()) {
        // Closing comes first: it removes the previous visual and also clears m_toolTip, which the
        // next line sets.
        CloseToolTip();
        m_toolTip = m_pendingToolTip;
        // The element's own template wins over the default. With neither, the element still counts
        // as shown, but has no visual.
        const engine::Ref<engine::SceneObject> original = pending->Template ? pending->Template : DefaultTemplate;
        if (original) {
            m_currentVisual = engine::Instantiate(original);
            if (const auto context = m_currentVisual->Find<DataBinding::BindingContext>())
                context->SetValue(pending->GetData());
            m_currentVisual->Add<ToolTipContainer>()->Controller = engine::Ref<ToolTipController>(this);
            // The parent is set before placing, because PlaceAtPointer sets a position local to
            // this controller's object.
            m_currentVisual->SetParent(OwnerRef(), engine::KeepWorldPlacement::No);
            if (m_pendingEventData) PlaceAtPointer(*m_currentVisual, *m_pendingEventData);
            m_currentVisual->SetAsLastSibling();
            m_currentVisual->Activate();
        }
    }
    ClearPending();
}

void ToolTipController::PlaceAtPointer(engine::SceneObject& visual, const engine::PointerEventData& eventData) const {
    const auto rect = Find<engine::LayoutRect>();
    if (!rect) return;
    // Screen-space UI: the local point is the pointer's offset from the rectangle's pivot.
    const engine::Rect screen = rect->ScreenRect();
    const engine::Vector2 pivot = rect->Pivot();
    // With a rectangle at x 100, width 400 and pivot 0.5, the pivot lies at 300, so a pointer at
    // 350 gives a local x of 50.
    const engine::Vector2 local{eventData.position.x - (screen.x + screen.width * pivot.x),
                                eventData.position.y - (screen.y + screen.height * pivot.y)};
    visual.Transform().SetLocalPosition({local.x, local.y, 0});
    if (const auto visualRect = visual.Find<engine::LayoutRect>()) {
        // Both anchors go to the controller's pivot, so the anchored position counts from the same
        // point as the local offset.
        visualRect->SetAnchorMin(pivot);
        visualRect->SetAnchorMax(pivot);
        visualRect->SetAnchoredPosition(local);
    }
}

void ToolTipController::ToolTipExit(ToolTip& toolTip) {
    engine::Log::Info("ToolTip Exited");
    m_isToolTipEntered = false;
    // Another element's pending opening is left alone; only this element's own is dropped.
    if (m_pendingToolTip.get() == &toolTip) ClearPending();
    // The delay gives the pointer time to reach the visual: if it arrives 0.03 s after leaving,
    // the check at 0.05 s finds the container entered and keeps the tooltip open.
    StartRoutine(RunAfter(ExitCheckDelay, &ToolTipController::ToolTipExitDelayed));
}

void ToolTipController::ToolTipContainerEnter() {
    engine::Log::Info("Container Entered");
    m_isToolTipContainerEntered = true;
}

void ToolTipController::ToolTipContainerExit(const engine::PointerEventData&) {
    engine::Log::Info("Container Exit");
    m_isToolTipContainerEntered = false;
    // The same check covers the way back from the visual to its element, where ToolTipEnter sets
    // the flag again.
    StartRoutine(RunAfter(ExitCheckDelay, &ToolTipController::ToolTipExitDelayed));
}

void ToolTipController::ToolTipExitDelayed() {
    if (!m_isToolTipContainerEntered && !m_isToolTipEntered) CloseToolTip();
}

// May be called with nothing shown; then it just clears both references.
void ToolTipController::CloseToolTip() {
    m_toolTip = nullptr;
    if (engine::SceneObject* visual = m_currentVisual.get()) {
        visual->Deactivate();
        engine::Remove(m_currentVisual);
    }
    m_currentVisual = nullptr;
}

void ToolTipController::ClearPending() {
    m_isPendingToolTipEntered = false;
    m_pendingToolTip = nullptr;
    m_pendingEventData.reset();
}

}  // namespace Tether::Controls
