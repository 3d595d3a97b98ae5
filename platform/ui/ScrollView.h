#pragma once
// A scrolling viewport: a content rectangle moved inside the view, with an optional vertical
// scroll bar whose value (0 bottom, 1 top) is the content's vertical scroll position. Dragging
// the view scrolls it; after every frame's updates the content is placed for the bar's value.
#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class ScrollBar : public Component {
    DROPSTEP_OBJECT(ScrollBar)
public:
    float Value() const { return value_; }
    void SetValue(float value);  // clamped to [0, 1]

private:
    float value_ = 1;
};

class ScrollView : public Component, public IDragHandler {
    DROPSTEP_OBJECT(ScrollView)
public:
    void OnDrag(const PointerEventData& event) override;
    void OnAfterFrame() override;

    const Ref<LayoutRect>& Content() const { return content_; }
    void SetContent(Ref<LayoutRect> content) { content_ = std::move(content); }
    const Ref<ScrollBar>& VerticalBar() const { return verticalBar_; }
    void SetVerticalBar(Ref<ScrollBar> bar) { verticalBar_ = std::move(bar); }

private:
    // How far the content reaches below the view: the distance of a full scroll.
    float ScrollRange() const;

    Ref<LayoutRect> content_;
    Ref<ScrollBar> verticalBar_;
};

}  // namespace engine
