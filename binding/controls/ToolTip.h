#pragma once
// Tooltips: a ToolTip on a UI element asks its ToolTipController (on the element or an
// ancestor) to open a visual near the pointer after its delay; the controller closes it
// shortly after the pointer has left both the element and the visual (ToolTipContainer, added
// to every visual, reports the pointer on the visual). Delays run on real time.
#include <optional>
#include <string>

#include "binding/dataaware/IDataAware.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/PointerEvents.h"

namespace Tether::Controls {

class ToolTipController;

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class ToolTip : public engine::Component,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler,
                public DataAware::IDataAware {
    DROPSTEP_OBJECT(ToolTip)
public:
    static constexpr float DefaultDelay = 0.1f;

    void OnFirstFrame() override;
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

    void SetData(const DynamicValue& data) override { m_toolTipData = data; }
    // The nearest binding context's value (even none) when asked to use it; else the data set,
    // or the text when none was set.
    DynamicValue GetData() const override;

    engine::Ref<engine::SceneObject> Template;
    std::string Text;
    bool UseBindingContext = false;
    float Delay = DefaultDelay;

private:
    engine::Ref<ToolTipController> m_controller;
    DynamicValue m_toolTipData;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class ToolTipContainer : public engine::Component,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
    DROPSTEP_OBJECT(ToolTipContainer)
public:
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

    engine::Ref<ToolTipController> Controller;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class ToolTipController : public engine::Component {
    DROPSTEP_OBJECT(ToolTipController)
public:
    static constexpr float ExitCheckDelay = 0.05f;

    void ToolTipEnter(ToolTip& toolTip, const engine::PointerEventData& eventData);
    void ToolTipExit(ToolTip& toolTip);
    void OpenToolTipDelayed();
    void OpenPendingToolTip();
    void ToolTipExitDelayed();
    void CloseToolTip();
    void ToolTipContainerEnter();
    void ToolTipContainerExit(const engine::PointerEventData& eventData);

    const engine::Ref<engine::SceneObject>& CurrentVisual() const { return m_currentVisual; }
    const engine::Ref<ToolTip>& ShownToolTip() const { return m_toolTip; }

    engine::Ref<engine::SceneObject> DefaultTemplate;

private:
    // Runs a step once after `seconds` of real time; such runs are never cancelled, each step
    // decides from the flags when it runs.
    engine::Routine RunAfter(float seconds, void (ToolTipController::*step)());
    void ClearPending();
    void PlaceAtPointer(engine::SceneObject& visual, const engine::PointerEventData& eventData) const;

    bool m_isToolTipEntered = false;
    bool m_isToolTipContainerEntered = false;
    bool m_isPendingToolTipEntered = false;
    engine::Ref<ToolTip> m_toolTip;
    engine::Ref<ToolTip> m_pendingToolTip;
    std::optional<engine::PointerEventData> m_pendingEventData;
    engine::Ref<engine::SceneObject> m_currentVisual;
};

}  // namespace Tether::Controls
