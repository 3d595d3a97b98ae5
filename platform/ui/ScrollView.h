#pragma once
// A scrolling viewport: a content rectangle moved inside the view, with an optional vertical
// scroll bar whose value (0 bottom, 1 top) is the content's vertical scroll position.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/LayoutRect.h"

namespace engine {

class ScrollBar : public Component {
    DROPSTEP_OBJECT(ScrollBar)
public:
    float Value() const { return value_; }
    void SetValue(float value);  // clamped to [0, 1]

private:
    float value_ = 1;
};

class ScrollView : public Component {
    DROPSTEP_OBJECT(ScrollView)
public:
    const Ref<LayoutRect>& Content() const { return content_; }
    void SetContent(Ref<LayoutRect> content) { content_ = std::move(content); }
    const Ref<ScrollBar>& VerticalScrollbar() const { return verticalScrollbar_; }
    void SetVerticalScrollbar(Ref<ScrollBar> bar) { verticalScrollbar_ = std::move(bar); }

private:
    Ref<LayoutRect> content_;
    Ref<ScrollBar> verticalScrollbar_;
};

}  // namespace engine
