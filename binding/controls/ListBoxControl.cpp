/*
 * Extends the items control with a content panel as host, an optional container around each item
 * object, and a selection. CreateChildItem hooks a handler to the container's ISelectable; when
 * its event arrives, Select or Deselect updates m_selectedItem and m_selectedItems, and
 * RemoveChildItem unhooks the handler again. Selection entries are weak, so readers go through
 * Live(). A rebuild only notes a scroll value, which OnFrame later hands to the scroll bar.
 */
#include "binding/controls/ListBoxControl.h"

#include <algorithm>

#include "binding/databinding/BindingContext.h"
#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"
#include "platform/serialize/Instantiate.h"
#include "platform/ui/LayoutElement.h"

namespace Tether::Controls {

DROPSTEP_REFLECT_CLASS(ListBoxControl, "Tether.Controls.ListBoxControl", ItemsControl) {
    type.Authored<&ListBoxControl::_itemContainer>("ItemContainer")
        .Authored<&ListBoxControl::_allowMultiSelect>("AllowMultiSelect")
        .Property<&ListBoxControl::SelectedItem>("SelectedItem")
        .Property<&ListBoxControl::SelectedItems>("SelectedItems");
}

namespace {

constexpr std::string_view kContentPanelName = "ContentPanel";

}  // namespace

ListBoxControl::ListBoxControl() : _itemContainer(std::make_shared<Common::ObservableSceneObject>()) {}

// The lock tells whether the object still exists, and IsDestroyed whether the engine has given it
// up while someone still holds it. The raw pointer returned keeps nothing alive, so use it at once
// and do not store it.
DataAware::ISelectable* ListBoxControl::Selected::Live() const {
    const auto locked = object.lock();
    if (!locked) return nullptr;
    const auto* engineObject = dynamic_cast<const engine::EngineObject*>(locked.get());
    return engineObject && engineObject->IsDestroyed() ? nullptr : selectable;
}

DynamicValue ListBoxControl::SelectedItem() const {
    const auto* selected = m_selectedItem.Live();
    return selected ? selected->GetData() : DynamicValue();
}

std::vector<DynamicValue> ListBoxControl::SelectedItems() const {
    std::vector<DynamicValue> data;
    data.reserve(m_selectedItems.size());
    for (const auto& entry : m_selectedItems)
        if (const auto* selected = entry.Live()) data.push_back(selected->GetData());
    return data;
}

void ListBoxControl::OnFirstFrame() {
    m_scrollRect = Find<engine::ScrollView>();
    // The panel has to be found before ItemsSourceChanged runs: without it ItemsHost falls back to
    // the owner, and the first children would be made there. The base version is not called; its
    // two steps follow below.
    if (const auto panel = Owner().FindChild(kContentPanelName)) m_contentPanel = panel->Find<engine::LayoutRect>();
    RecordMainThread();
    ItemsSourceChanged();
}

void ListBoxControl::OnFrame() {
    // A negative value means that nothing is pending. A request stays pending until there is a
    // scroll view with a vertical bar to take it.
    if (setVerticalScroll < 0 || !m_scrollRect) return;
    if (const auto bar = m_scrollRect->VerticalBar()) {
        bar->SetValue(setVerticalScroll);
        setVerticalScroll = -1;
    }
}

engine::SceneObject& ListBoxControl::ItemsHost() {
    engine::LayoutRect* panel = m_contentPanel.get();
    return panel ? panel->Owner() : Owner();
}

void ListBoxControl::RebuildChildren() {
    RemoveAllChildren(ItemsHost());
    if (!_itemsSourceAsList) return;
    CreateChildrenFromList();
    // Reached only after a list was built; a source without a list empties the host and requests
    // no scrolling.
    setVerticalScroll = 1;
}

DataAware::ISelectable* ListBoxControl::SelectableOn(const engine::SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* selectable = dynamic_cast<DataAware::ISelectable*>(component.get());
            selectable && !component->IsDestroyed())
            return selectable;
    return nullptr;
}

void ListBoxControl::PassItem(engine::SceneObject& itemObject, const DynamicValue& item) {
    // A BindingContext takes precedence. Without one, the first IDataAware component gets the item
    // and later ones do not.
    if (const auto context = itemObject.Find<DataBinding::BindingContext>()) {
        context->SetValue(item);
        return;
    }
    for (const auto& component : itemObject.Components())
        if (auto* aware = dynamic_cast<DataAware::IDataAware*>(component.get())) {
            aware->SetData(item);
            return;
        }
}

void ListBoxControl::CreateChildItem(const DynamicValue& item, std::int32_t insertIndex) {
    // Made without a parent, because it goes either into a container or straight under the host,
    // as decided below.
    const engine::Ref<engine::SceneObject> itemObject = InstantiateTemplate(nullptr);
    if (!itemObject) return;
    const engine::Ref<engine::SceneObject> host(&ItemsHost());
    const engine::Ref<engine::SceneObject> original = _itemContainer ? _itemContainer->Value() : nullptr;
    if (original) {
        const auto container = engine::Instantiate(original, host);
        container->Activate();
        PlaceChild(*container, insertIndex);
        // A container without a selectable component is still shown, but takes no part in the
        // selection.
        if (auto* selectable = SelectableOn(*container)) {
            selectable->AddIsSelectedChanged(this, &ListBoxControl::ListBoxPresenter_IsSelectedChanged);
            selectable->SetData(item);
        }
        const auto itemLayout = itemObject->Find<engine::LayoutElement>();
        const auto containerLayout = container->Find<engine::LayoutElement>();
        // An item object with a minimum height of 40 sets 40 on its container; if either lacks a
        // layout element, the container keeps its own value.
        if (itemLayout && containerLayout) containerLayout->SetMinHeight(itemLayout->MinHeight());
        // The map holds the container and not the item object, since the container is the host's
        // direct child and the one to remove.
        _itemToSceneObjectMap.Add(item, container);
        itemObject->SetParent(container, engine::KeepWorldPlacement::No);
    } else {
        _itemToSceneObjectMap.Add(item, itemObject);
        itemObject->SetParent(host, engine::KeepWorldPlacement::No);
        // PlaceChild searches the parent's children, so the parent must be set first.
        PlaceChild(*itemObject, insertIndex);
    }
    // The container got the item through SetData; this hands the same item to the object made from
    // the template.
    PassItem(*itemObject, item);
}

// Unhooks the handler first, so a child awaiting removal can no longer change the selection. Its
// entries are not erased here; SelectedItem and SelectedItems skip them once Live() finds the
// object gone.
void ListBoxControl::RemoveChildItem(const engine::Ref<engine::SceneObject>& child) {
    if (engine::SceneObject* object = child.get())
        if (auto* selectable = SelectableOn(*object))
            selectable->RemoveIsSelectedChanged(this, &ListBoxControl::ListBoxPresenter_IsSelectedChanged);
    ItemsControl::RemoveChildItem(child);
}

void ListBoxControl::ListBoxPresenter_IsSelectedChanged(engine::Object* sender, const Common::EventArgs&) {
    auto* selectable = dynamic_cast<DataAware::ISelectable*>(sender);
    if (!selectable) return;
    if (selectable->IsSelected())
        Select(*sender, *selectable);
    else
        Deselect(*sender);
}

// In single mode, selecting B while A is selected first deselects A, which clears it through
// Deselect, and then stores B. In multiple mode the first entry stays primary: A then B keeps A in
// m_selectedItem and lists both.
void ListBoxControl::Select(engine::Object& sender, DataAware::ISelectable& selectable) {
    const Selected entry{sender.weak_from_this(), &selectable};
    if (!_allowMultiSelect) {
        // Deselecting the previous entry runs this handler again for it.
        if (auto* previous = m_selectedItem.Live()) previous->SetIsSelected(false);
        m_selectedItem = entry;
        m_selectedItems.clear();
    } else if (!m_selectedItem.Live()) {
        m_selectedItem = entry;
    }
    m_selectedItems.push_back(entry);
}

void ListBoxControl::Deselect(const engine::Object& sender) {
    // Clearing the primary entry does not promote another one; the next Select fills the place.
    // Entries are compared by object identity, so an expired one matches no sender.
    if (m_selectedItem.Is(sender)) m_selectedItem = {};
    std::erase_if(m_selectedItems, [&](const Selected& entry) { return entry.Is(sender); });
}

}  // namespace Tether::Controls
