/*
 * Mirrors a bound list as child scene objects of a host. A new endpoint value goes through
 * SetNewItemsSource, which swaps the subscription and the list view, and RebuildChildren then
 * remakes the children. Changes raised by the collection itself are queued and drained by
 * ApplyCollectionChangeQueue, which removes or creates single children. Both paths share
 * _itemToSceneObjectMap: creation fills it, and the removal of an item finds its child there.
 * OnFirstFrame has to record the main thread before the change handler can recognise it.
 */
#include "binding/controls/ItemsControl.h"

#include <vector>

#include "binding/controls/Query.h"
#include "binding/databinding/BindingContext.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"
#include "platform/serialize/Instantiate.h"
#include "platform/ui/LayoutRect.h"

namespace Tether::Controls {

DROPSTEP_REFLECT_CLASS(ItemsControlUpdatedEvent, "Tether.Controls.ItemsControlUpdatedEvent", engine::UIEventBase) {}

DROPSTEP_REFLECT_CLASS(ItemsControl, "Tether.Controls.ItemsControl", engine::Component) {
    type.Authored<&ItemsControl::_itemsSourceEndpoint>("_itemsSourceEndpoint")
        .Authored<&ItemsControl::_itemTemplate>("ItemTemplate")
        .Property<&ItemsControl::onUpdate, &ItemsControl::SetOnUpdate>("onUpdate")
        .Property<&ItemsControl::ItemsSource>("ItemsSource")
        .Property<&ItemsControl::ItemsSourceEndpoint>("ItemsSourceEndpoint");
}

namespace {

bool IsQuery(const DynamicValue& value) { return dynamic_cast<const Query*>(value.AsObject()) != nullptr; }

}  // namespace

// The endpoint, template holder and event exist from construction on, so they can be filled in
// before the first frame.
ItemsControl::ItemsControl()
    : m_OnUpdate(std::make_shared<ItemsControlUpdatedEvent>()),
      _itemsSourceEndpoint(std::make_shared<DataBinding::BindingEndpoint>()),
      _itemTemplate(std::make_shared<Common::ObservableSceneObject>()) {}

// A collection that outlives the control must not keep a callback into it.
ItemsControl::~ItemsControl() { Unsubscribe(); }

void ItemsControl::OnFirstFrame() {
    // Recorded before the first build, so that a later change made on this thread is applied at
    // once and does not wait for OnAfterFrame.
    RecordMainThread();
    ItemsSourceChanged();
}

void ItemsControl::OnAfterFrame() {
    // The endpoint is polled here, so a changed value is picked up without relying on
    // EndpointValueChanged. Otherwise this is where changes left waiting by other threads are
    // applied.
    if (_itemsSourceEndpoint && _itemsSourceEndpoint->Refresh()) {
        _itemsSourceEndpoint->Commit();
        SetNewItemsSource(_itemsSourceEndpoint->Value());
        RebuildChildren();
        RaiseOnUpdate();
    } else if (!_notifyCollectionChangedQueue.Empty()) {
        ApplyCollectionChangeQueue();
    }
}

void ItemsControl::OnRemove() { ClearExistingItemsSource(); }

void ItemsControl::OnSettingsReset() {
    engine::Log::Info("Reset");
    // ItemsSourceEndpoint() hands out shared ownership, so the old endpoint may live on after it
    // is replaced; its handler has to come off first.
    if (_itemsSourceEndpoint) _itemsSourceEndpoint->OnValueChanged.Remove(this, &ItemsControl::EndpointValueChanged);
    _itemsSourceEndpoint = std::make_shared<DataBinding::BindingEndpoint>();
    _itemsSourceEndpoint->OnValueChanged.Add(this, &ItemsControl::EndpointValueChanged);
}

void ItemsControl::EndpointValueChanged(Common::ValueChangedEventArgs<DynamicValue>&) { ItemsSourceChanged(); }

void ItemsControl::ItemsSourceChanged() {
    engine::Log::Info("ItemsSourceChanged");
    if (_itemsSourceEndpoint) {
        _itemsSourceEndpoint->Refresh();
        // The children are kept when SetNewItemsSource declines the value, but onUpdate is raised
        // either way.
        if (SetNewItemsSource(_itemsSourceEndpoint->Value())) RebuildChildren();
    }
    RaiseOnUpdate();
}

void ItemsControl::ClearExistingItemsSource() {
    if (!_itemsSource.IsNone()) {
        _itemsSource.Reset();
        _itemsSourceAsList.reset();
    }
    // Outside the test above, because the subscription is tracked by _subscribedSource and not by
    // the value. The children are left as they are.
    Unsubscribe();
}

bool ItemsControl::SetNewItemsSource(const DynamicValue& value) {
    // Must come before Subscribe overwrites _subscribedSource, or the handler could no longer be
    // taken off the old collection and its changes would still arrive here.
    Unsubscribe();
    if (IsQuery(value) && IsQuery(_itemsSource)) return false;
    Subscribe(value);
    _itemsSource = value;
    _itemsSourceAsList = ItemsListView::Of(value);
    return true;
}

void ItemsControl::Subscribe(const DynamicValue& value) {
    engine::Object* object = value.AsObject();
    auto* notifier = dynamic_cast<INotifyCollectionChanged*>(object);
    _itemsSourceAsNotifyCollectionChanged = notifier ? object : nullptr;
    if (!notifier) return;
    notifier->CollectionChanged.Add(this, &ItemsControl::ItemsSourceAsNotifyCollectionChanged_CollectionChanged);
    // Held weakly, so the subscription by itself does not keep the collection alive.
    _subscribedSource = object->weak_from_this();
}

void ItemsControl::Unsubscribe() {
    // An expired source has nothing left to remove. The reference cast holds because Subscribe
    // stores a source only after finding this interface on it.
    if (const auto source = _subscribedSource.lock())
        dynamic_cast<INotifyCollectionChanged&>(*source).CollectionChanged.Remove(
            this, &ItemsControl::ItemsSourceAsNotifyCollectionChanged_CollectionChanged);
    _subscribedSource.reset();
}

void ItemsControl::ItemsSourceAsNotifyCollectionChanged_CollectionChanged(engine::Object*,
                                                                          const NotifyCollectionChangedEventArgs& e) {
    // Queued even on the main thread, so that changes still waiting from other threads are applied
    // first and arrival order is kept.
    _notifyCollectionChangedQueue.Push(e);
    // The acquire load pairs with the release store in RecordMainThread.
    if (engine::ThreadMark() == _mainThread.load(std::memory_order_acquire)) ApplyCollectionChangeQueue();
}

void ItemsControl::ApplyCollectionChangeQueue() {
    while (auto change = _notifyCollectionChangedQueue.TryPop()) ApplyNotifyCollectionChange(*change);
    RaiseOnUpdate();
}

void ItemsControl::ApplyNotifyCollectionChange(const NotifyCollectionChangedEventArgs& changes) {
    if (changes.Action() == NotifyCollectionChangedAction::Reset) {
        RebuildChildren();
        return;
    }
    // Old items go first, because the new index counts positions in the list without them. Moving
    // A to index 2 in A, B, C removes A, then the new A finds only B (0) and C (1) live, matches
    // neither and stays last: B, C, A.
    for (const DynamicValue& item : changes.OldItems())
        if (const auto object = _itemToSceneObjectMap.Take(item)) RemoveChildItem(object);
    // Items added together take consecutive places: two items starting at 3 get 3 and 4.
    std::int32_t index = changes.NewStartingIndex();
    for (const DynamicValue& item : changes.NewItems()) CreateChildItem(item, index++);
}

// The children go even when there is no list, so a source that cannot be viewed as a list leaves
// the host empty.
void ItemsControl::RebuildChildren() {
    RemoveAllChildren(ItemsHost());
    if (!_itemsSourceAsList) return;
    CreateChildrenFromList();
    ForceParentLayout();
}

void ItemsControl::RemoveAllChildren(engine::SceneObject& host) {
    // A copy, since removal may change the host's own list during the walk. It covers all children
    // of the host, including objects that were not made from an item.
    const std::vector<std::shared_ptr<engine::SceneObject>> children = host.Children();
    for (const auto& child : children) RemoveChildItem(engine::Ref<engine::SceneObject>(child));
    _itemToSceneObjectMap.Clear();
}

void ItemsControl::CreateChildrenFromList() {
    // Iterating over a copy keeps the view usable if code run by a new child replaces
    // _itemsSourceAsList.
    const ItemsListView list = *_itemsSourceAsList;
    _appending = true;
    try {
        for (std::int32_t i = 0, n = list.Count(); i < n; ++i) CreateChildItem(list.At(i), i);
    } catch (...) {
        // If the flag stayed set after a throw, PlaceChild would skip its work and later single
        // inserts would remain at the end.
        _appending = false;
        throw;
    }
    _appending = false;
}

// Counts live siblings only and moves the child to the matching raw position. With A, an inactive
// X, B and the new child last, insertIndex 1 counts A as 0, skips X and meets B as 1 at position
// 2, so the child goes there, before B. If no sibling matches, the child stays where it is.
void ItemsControl::PlaceChild(engine::SceneObject& child, std::int32_t insertIndex) const {
    if (_appending) return;
    const engine::SceneObject* host = child.ParentObject();
    if (!host) return;
    std::int32_t live = 0;
    const auto& siblings = host->Children();
    for (std::size_t position = 0; position < siblings.size(); ++position) {
        const engine::SceneObject& sibling = *siblings[position];
        if (&sibling == &child || !sibling.IsActive()) continue;
        if (live++ == insertIndex) {
            child.SetSiblingIndex(position);
            return;
        }
    }
}

void ItemsControl::ForceParentLayout() {
    if (const auto rect = Find<engine::LayoutRect>()) rect->MarkForRebuild();
}

engine::Ref<engine::SceneObject> ItemsControl::InstantiateTemplate(
    const engine::Ref<engine::SceneObject>& parent) const {
    const engine::Ref<engine::SceneObject> original = _itemTemplate ? _itemTemplate->Value() : nullptr;
    if (!original) return nullptr;
    const auto copy = parent ? engine::Instantiate(original, parent) : engine::Instantiate(original);
    // Templates are authored inactive or under an inactive holder; their copies take part.
    copy->Activate();
    return copy;
}

void ItemsControl::GiveContext(engine::SceneObject& object, const DynamicValue& item) {
    if (const auto context = object.Find<DataBinding::BindingContext>()) context->SetValue(item);
}

// Without a template no child is made and nothing enters the map, so a later removal of the item
// finds nothing to take.
void ItemsControl::CreateChildItem(const DynamicValue& item, std::int32_t insertIndex) {
    const auto child = InstantiateTemplate(OwnerRef());
    if (!child) return;
    PlaceChild(*child, insertIndex);
    GiveContext(*child, item);
    _itemToSceneObjectMap.Add(item, child);
}

void ItemsControl::RemoveChildItem(const engine::Ref<engine::SceneObject>& child) {
    engine::SceneObject* object = child.get();
    if (!object) return;
    // Removal completes at the end of the frame; until then the child is inactive, and later
    // inserts place themselves among the live children only.
    object->Deactivate();
    engine::Remove(child);
}

void ItemsControl::RaiseOnUpdate() {
    // SetOnUpdate accepts null, hence the test.
    if (m_OnUpdate) m_OnUpdate->Invoke();
}

}  // namespace Tether::Controls
