#pragma once
// The selectable container of one list-box item: tints its image with the normal, hover or
// selected colour (the mean of the selected and hover colours when both apply) and toggles
// its selection on click.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "binding/dataaware/ISelectable.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

namespace Tether::Controls {

class ListBoxItemPresenter : public engine::Component,
                             public DataAware::ISelectable,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerClickHandler {
    DROPSTEP_OBJECT(ListBoxItemPresenter)
public:
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnPointerClick(const engine::PointerEventData& event) override;

    using ISelectable::AddIsSelectedChanged;
    using ISelectable::RemoveIsSelectedChanged;
    void AddIsSelectedChanged(const engine::HandlerKey& key,
                              DataAware::IsSelectedChangedEvent::Callback handler) override {
        IsSelectedChanged.Add(key, std::move(handler));
    }
    void RemoveIsSelectedChanged(const engine::HandlerKey& key) override { IsSelectedChanged.Remove(key); }
    bool IsSelected() const override { return m_isSelected; }
    void SetIsSelected(bool selected) override;
    void SetData(const DynamicValue& data) override { m_selectableData = data; }
    DynamicValue GetData() const override { return m_selectableData; }

    engine::Color Normal = engine::Color::White();
    engine::Color MouseOver{0.85f, 0.9f, 1, 1};
    engine::Color Selected{0.6f, 0.75f, 1, 1};
    DataAware::IsSelectedChangedEvent IsSelectedChanged;

private:
    void EnsureImage();
    void ApplyColor();
    void OnSelectedChanged();

    engine::Ref<engine::Image> m_image;
    bool m_isSelected = false;
    DynamicValue m_selectableData;
    bool m_isMouseOver = false;
};

}  // namespace Tether::Controls
