/*
 * Keeps the scroll position in the bar's value alone: a drag changes the bar, and the content is
 * placed from it once the frame's updates are done.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(ScrollBar, "Dropstep.UI.ScrollBar", Component) {
    type.Authored<&ScrollBar::value_>("m_Value").Property<&ScrollBar::Value, &ScrollBar::SetValue>("value");
}

DROPSTEP_REFLECT_CLASS(ScrollView, "Dropstep.UI.ScrollView", Component) {
    type.Authored<&ScrollView::content_>("m_Content")
        .Authored<&ScrollView::verticalBar_>("m_VerticalBar")
        .Property<&ScrollView::Content, &ScrollView::SetContent>("content")
        .Property<&ScrollView::VerticalBar, &ScrollView::SetVerticalBar>("verticalBar");
}

void ScrollBar::SetValue(float value) { value_ = Clamp01(value); }

// Content 500 high in a view 300 high gives 200; shorter content gives 0, which OnDrag tests for
// before dividing.
float ScrollView::ScrollRange() const {
    const auto view = Find<LayoutRect>();
    LayoutRect* content = content_.get();
    if (!view || !content) return 0;
    return std::max(0.0f, content->ScreenRect().height - view->ScreenRect().height);
}

void ScrollView::OnDrag(const PointerEventData& event) {
    ScrollBar* bar = verticalBar_.get();
    const float range = ScrollRange();
    // With a range of 200, a delta.y of 50 takes the bar from 1 to 0.75, and OnAfterFrame then
    // places the content at (1 - 0.75) * 200 = 50.
    if (bar && range > 0) bar->SetValue(bar->Value() - event.delta.y / range);
}

void ScrollView::OnAfterFrame() {
    LayoutRect* content = content_.get();
    ScrollBar* bar = verticalBar_.get();
    if (!content || !bar) return;
    content->SetAnchoredPosition({content->AnchoredPosition().x, (1 - bar->Value()) * ScrollRange()});
}

}  // namespace engine
