#pragma once
// Keeps one child scene object per item of a bound list, each made from an object template
// with the item as the value of its BindingContext. An observable collection is followed
// change by change (single inserts, removes, moves and replaces) instead of being rebuilt.
//
// Collection changes may arrive on any thread: they wait in a locked queue, and the main
// thread applies them in arrival order (at once when the change itself happens on the main
// thread, otherwise at the next after-updates step), raising onUpdate once per drained queue.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <atomic>
#include <memory>
#include <optional>

#include "binding/common/PersistedObservables.h"
#include "binding/controls/CollectionChangeQueue.h"
#include "binding/controls/INotifyCollectionChanged.h"
#include "binding/controls/ItemObjectMap.h"
#include "binding/controls/ItemsControlUpdatedEvent.h"
#include "binding/controls/ItemsListView.h"
#include "binding/databinding/BindingEndpoint.h"
#include "platform/core/Component.h"
#include "platform/reflect/ThreadMark.h"

namespace Tether::Controls {

class ItemsControl : public engine::Component {
    DROPSTEP_OBJECT(ItemsControl)
public:
    ItemsControl();
    ~ItemsControl() override;

    const std::shared_ptr<ItemsControlUpdatedEvent>& onUpdate() const { return m_OnUpdate; }
    void SetOnUpdate(std::shared_ptr<ItemsControlUpdatedEvent> event) { m_OnUpdate = std::move(event); }
    const std::shared_ptr<DataBinding::BindingEndpoint>& ItemsSourceEndpoint() const { return _itemsSourceEndpoint; }
    const DynamicValue& ItemsSource() const { return _itemsSource; }
    const std::shared_ptr<Common::ObservableSceneObject>& ItemTemplate() const { return _itemTemplate; }
    const ItemObjectMap& ItemToSceneObjectMap() const { return _itemToSceneObjectMap; }

    void ItemsSourceChanged();
    void ClearExistingItemsSource();
    // False, changing nothing, when a query result would replace another query result.
    bool SetNewItemsSource(const DynamicValue& value);
    void ItemsSourceAsNotifyCollectionChanged_CollectionChanged(engine::Object* sender,
                                                                const NotifyCollectionChangedEventArgs& e);
    void ApplyCollectionChangeQueue();
    void ApplyNotifyCollectionChange(const NotifyCollectionChangedEventArgs& changes);

    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnRemove() override;
    void OnSettingsReset() override;

protected:
    virtual void RebuildChildren();
    virtual void ForceParentLayout();
    virtual void CreateChildItem(const DynamicValue& item, std::int32_t insertIndex);
    virtual void RemoveChildItem(const engine::Ref<engine::SceneObject>& child);

    // The scene object children are made under and removed from.
    virtual engine::SceneObject& ItemsHost() { return Owner(); }
    void RemoveAllChildren(engine::SceneObject& host);
    // Creates a child per item of the list, in order, each appended after the others.
    void CreateChildrenFromList();
    // Puts a new child of the host where it is the insertIndex-th live (active) child; removed
    // children stay, inactive, until the frame ends. Children made by a whole rebuild are
    // appended in order and need no placing.
    void PlaceChild(engine::SceneObject& child, std::int32_t insertIndex) const;
    // A copy of the template (activated), or none without a template.
    engine::Ref<engine::SceneObject> InstantiateTemplate(const engine::Ref<engine::SceneObject>& parent) const;
    static void GiveContext(engine::SceneObject& object, const DynamicValue& item);
    void RecordMainThread() { _mainThread.store(engine::ThreadMark(), std::memory_order_release); }
    void RaiseOnUpdate();

    std::shared_ptr<ItemsControlUpdatedEvent> m_OnUpdate;
    DynamicValue _itemsSource;
    std::optional<ItemsListView> _itemsSourceAsList;
    engine::Object* _itemsSourceAsNotifyCollectionChanged = nullptr;
    std::weak_ptr<engine::Object> _subscribedSource;
    std::shared_ptr<DataBinding::BindingEndpoint> _itemsSourceEndpoint;
    std::shared_ptr<Common::ObservableSceneObject> _itemTemplate;
    std::atomic<engine::ThreadMarkValue> _mainThread{nullptr};
    CollectionChangeQueue _notifyCollectionChangedQueue;
    ItemObjectMap _itemToSceneObjectMap;
    bool _appending = false;

private:
    void Subscribe(const DynamicValue& value);
    void Unsubscribe();
    void EndpointValueChanged(Common::ValueChangedEventArgs<DynamicValue>& e);
};

}  // namespace Tether::Controls
