/*
 * Stacking runs from a per-frame check: OnAfterFrame compares the child counts and end pointers
 * from Look with those of the last pass, and calls Arrange when they differ or the object's own
 * LayoutRect holds a rebuild request. Arrange walks the children once with a running y that starts
 * at the top and goes negative, then can write the total back as the object's height.
 */
#include "platform/ui/VerticalLayout.h"

#include <algorithm>

#include "platform/reflect/Registration.h"
#include "platform/ui/LayoutElement.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(VerticalLayout, "Dropstep.UI.VerticalLayout", Component) {
    type.Authored<&VerticalLayout::spacing_>("m_Spacing")
        .Authored<&VerticalLayout::padding_>("m_Padding")
        .Authored<&VerticalLayout::fitHeight_>("m_FitHeight")
        .Property<&VerticalLayout::Spacing, &VerticalLayout::SetSpacing>("spacing")
        .Method<&VerticalLayout::Arrange>("Arrange");
}

namespace {

// A negative preferred or minimum height counts as unset and falls through to the next source;
// zero is a real height.
float PreferredHeight(const SceneObject& child, const LayoutRect& rect) {
    if (const auto element = child.Find<LayoutElement>(); element && element->Enabled()) {
        if (element->PreferredHeight() >= 0) return element->PreferredHeight();
        if (element->MinHeight() >= 0) return element->MinHeight();
    }
    return rect.SizeDelta().y;
}

}  // namespace

VerticalLayout::Seen VerticalLayout::Look() const {
    const auto& children = Owner().Children();
    Seen seen{children.size(), 0, children.empty() ? nullptr : children.front().get(),
              children.empty() ? nullptr : children.back().get()};
    for (const auto& child : children) seen.active += child->IsActive();
    return seen;
}

void VerticalLayout::OnAfterFrame() {
    const auto own = Find<LayoutRect>();
    const bool asked = own && own->TakeRebuildRequest();
    if (Seen seen = Look(); asked || !(seen == seen_)) {
        seen_ = seen;
        Arrange();
    }
}

void VerticalLayout::Arrange() {
    float y = -padding_;
    for (const auto& child : Owner().Children()) {
        const auto rect = child->IsActive() ? child->Find<LayoutRect>() : nullptr;
        if (!rect) continue;
        if (const auto element = child->Find<LayoutElement>(); element && element->IgnoreLayout()) continue;
        const float height = PreferredHeight(*child, *rect);
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({0, y});
        y -= height + spacing_;
    }
    // The loop leaves one spacing too many after the last child, which is taken off here. With
    // spacing 8, padding 0 and heights 30 and 20, y ends at -66 and the height is 58. Without
    // children the sum can be negative, hence the clamp.
    if (const auto own = Find<LayoutRect>(); own && fitHeight_)
        own->SetSizeDelta({own->SizeDelta().x, std::max(0.0f, -y - spacing_ + padding_)});
}

}  // namespace engine
