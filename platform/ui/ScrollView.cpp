#include "platform/ui/ScrollView.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(ScrollBar, "Dropstep.UI.ScrollBar", Component) {
    type.Authored<&ScrollBar::value_>("m_Value").Property<&ScrollBar::Value, &ScrollBar::SetValue>("value");
}

DROPSTEP_REFLECT_CLASS(ScrollView, "Dropstep.UI.ScrollView", Component) {
    type.Authored<&ScrollView::content_>("m_Content")
        .Authored<&ScrollView::verticalScrollbar_>("m_VerticalScrollbar")
        .Property<&ScrollView::Content, &ScrollView::SetContent>("content")
        .Property<&ScrollView::VerticalScrollbar, &ScrollView::SetVerticalScrollbar>("verticalScrollbar");
}

void ScrollBar::SetValue(float value) { value_ = Clamp01(value); }

}  // namespace engine
