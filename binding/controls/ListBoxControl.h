#pragma once
// An items control that places its item objects under the child "ContentPanel" of a scroll
// view, optionally wraps each in a selectable container, keeps a single or multiple
// selection, and scrolls back to the top the frame after each rebuild.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <vector>

#include "binding/controls/ItemsControl.h"
#include "binding/dataaware/ISelectable.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/ScrollView.h"

namespace Tether::Controls {

class ListBoxControl : public ItemsControl {
    DROPSTEP_OBJECT(ListBoxControl)
public:
    ListBoxControl();

    // The primary selected item's data, or none.
    DynamicValue SelectedItem() const;
    // The data of every selected entry, in selection order.
    std::vector<DynamicValue> SelectedItems() const;
    bool AllowMultiSelect() const { return _allowMultiSelect; }
    void SetAllowMultiSelect(bool allow) { _allowMultiSelect = allow; }
    const std::shared_ptr<Common::ObservableSceneObject>& ItemContainer() const { return _itemContainer; }
    float PendingVerticalScroll() const { return setVerticalScroll; }

    void ListBoxPresenter_IsSelectedChanged(engine::Object* sender, const Common::EventArgs& e);

    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    void RebuildChildren() override;
    void CreateChildItem(const DynamicValue& item, std::int32_t insertIndex) override;
    void RemoveChildItem(const engine::Ref<engine::SceneObject>& child) override;
    engine::SceneObject& ItemsHost() override;

private:
    // A selected presenter, held weakly: one removed with its item object reads as gone and
    // is skipped, never reached.
    struct Selected {
        std::weak_ptr<engine::Object> object;
        DataAware::ISelectable* selectable = nullptr;
        DataAware::ISelectable* Live() const;
        bool Is(const engine::Object& other) const { return object.lock().get() == &other; }
    };

    static DataAware::ISelectable* SelectableOn(const engine::SceneObject& object);
    static void PassItem(engine::SceneObject& itemObject, const DynamicValue& item);
    void Select(engine::Object& sender, DataAware::ISelectable& selectable);
    void Deselect(const engine::Object& sender);

    float setVerticalScroll = -1;
    std::shared_ptr<Common::ObservableSceneObject> _itemContainer;
    bool _allowMultiSelect = false;
    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::Ref<engine::LayoutRect> m_contentPanel;
    Selected m_selectedItem;
    std::vector<Selected> m_selectedItems;
};

}  // namespace Tether::Controls
