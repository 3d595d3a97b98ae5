/*
 * Turns pointer and selection state into a tint and reports selection changes to listeners. Hover
 * and selection are separate flags; a handler updates its flag and ApplyColor then works out the
 * colour from both. Clicks and outside callers share SetIsSelected, so both raise the same event.
 */
#include "binding/controls/ListBoxItemPresenter.h"

#include "platform/reflect/Registration.h"

namespace Tether::Controls {

DROPSTEP_REFLECT_CLASS(ListBoxItemPresenter, "Tether.Controls.ListBoxItemPresenter", engine::Component) {
    type.Field<&ListBoxItemPresenter::Normal>("Normal")
        .Field<&ListBoxItemPresenter::MouseOver>("MouseOver")
        .Field<&ListBoxItemPresenter::Selected>("Selected")
        .Property<&ListBoxItemPresenter::IsSelected, &ListBoxItemPresenter::SetIsSelected>("IsSelected")
        .Property<&ListBoxItemPresenter::GetData>("Data");
}

namespace {

// Averages channel by channel: the default selected (0.6, 0.75, 1, 1) and hover (0.85, 0.9, 1, 1)
// give (0.725, 0.825, 1, 1).
engine::Color Mean(engine::Color a, engine::Color b) {
    return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2};
}

}  // namespace

void ListBoxItemPresenter::SetIsSelected(bool selected) {
    // Without this return, setting true twice would raise the event twice and ListBoxControl would
    // list the same entry twice.
    if (selected == m_isSelected) return;
    // Set before the event is raised, because the list box reads IsSelected() in its handler.
    m_isSelected = selected;
    ApplyColor();
    OnSelectedChanged();
}

void ListBoxItemPresenter::EnsureImage() {
    if (!m_image) m_image = Find<engine::Image>();
}

void ListBoxItemPresenter::ApplyColor() {
    EnsureImage();
    engine::Image* image = m_image.get();
    // Without an image nothing is tinted, but both flags still count and the lookup is tried again
    // next time.
    if (!image) return;
    if (m_isSelected && m_isMouseOver)
        image->SetColor(Mean(Selected, MouseOver));
    else if (m_isSelected)
        image->SetColor(Selected);
    else if (m_isMouseOver)
        image->SetColor(MouseOver);
    else
        image->SetColor(Normal);
}

void ListBoxItemPresenter::OnSelectedChanged() {
    if (IsSelectedChanged.HasListeners()) IsSelectedChanged.Raise(this, Common::EventArgs());
}

void ListBoxItemPresenter::OnPointerEnter(const engine::PointerEventData&) {
    m_isMouseOver = true;
    ApplyColor();
}

void ListBoxItemPresenter::OnPointerExit(const engine::PointerEventData&) {
    m_isMouseOver = false;
    ApplyColor();
}

void ListBoxItemPresenter::OnPointerClick(const engine::PointerEventData&) { SetIsSelected(!m_isSelected); }

}  // namespace Tether::Controls
