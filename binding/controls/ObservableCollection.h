#pragma once
// A list that reports every change: one collection-change notification saying what changed
// and where, then property-change notifications for "Count" (when the count changed) and
// "Item[]". While a notification is being delivered, reentrancy is blocked: with two or more
// collection-change handlers, a change from inside a handler is refused; a single handler may
// change the collection from inside its own notification.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "binding/common/INotifyPropertyChanged.h"
#include "binding/controls/Collection.h"
#include "binding/controls/IItemList.h"
#include "binding/controls/INotifyCollectionChanged.h"
#include "binding/controls/NotifyCollectionChangedEventArgs.h"
#include "binding/controls/Reentrant.h"
#include "platform/core/Errors.h"
#include "platform/reflect/Object.h"
#include "platform/reflect/Registration.h"

namespace Tether::Controls {

inline constexpr std::string_view kCountPropertyName = "Count";
inline constexpr std::string_view kIndexerPropertyName = "Item[]";

template <class T>
class ObservableCollection : public engine::Object,
                             public Collection<T>,
                             public IItemList,
                             public INotifyCollectionChanged,
                             public Common::INotifyPropertyChanged {
public:
    ObservableCollection() = default;
    // Starts empty, then adds every item in order.
    explicit ObservableCollection(std::span<const T> collection) {
        for (const T& item : collection) this->Add(item);
    }
    // Wraps the list and shares its storage.
    explicit ObservableCollection(std::shared_ptr<std::vector<T>> list) : Collection<T>(std::move(list)) {}

    static const engine::reflect::TypeInfo& StaticType();
    const engine::reflect::TypeInfo& GetType() const override { return StaticType(); }

    // Opens a reentrancy block that ends when the returned guard goes out of scope.
    [[nodiscard]] Reentrant::Block BlockReentrancy() {
        reentrant.Enter();
        return Reentrant::Block(reentrant);
    }

    void Move(std::int32_t oldIndex, std::int32_t newIndex) { MoveItem(oldIndex, newIndex); }

    // The collection as the controls see it: items as dynamic values.
    std::int32_t ItemCount() const override { return this->Count(); }
    DynamicValue ItemAt(std::int32_t index) const override { return BoxItem((*this)[index]); }

protected:
    void CheckReentrancy() const {
        if (reentrant.Busy() && CollectionChanged.ListenerCount() > 1)
            throw engine::InvalidOperationError("Cannot modify the collection while reentrancy is blocked.");
    }

    void ClearItems() override {
        CheckReentrancy();
        Collection<T>::ClearItems();
        OnCollectionChanged(NotifyCollectionChangedEventArgs::Reset());
        OnCountAndIndexerChanged();
    }

    // The change names the stored item: `item` may be an element of this very collection,
    // which the insertion moves or frees.
    void InsertItem(std::int32_t index, const T& item) override {
        CheckReentrancy();
        Collection<T>::InsertItem(index, item);
        OnCollectionChanged(NotifyCollectionChangedEventArgs::Added(this->Items()[index], index));
        OnCountAndIndexerChanged();
    }

    void RemoveItem(std::int32_t index) override {
        CheckReentrancy();
        const auto change = NotifyCollectionChangedEventArgs::Removed(this->Items()[index], index);
        Collection<T>::RemoveItem(index);
        OnCollectionChanged(change);
        OnCountAndIndexerChanged();
    }

    void SetItem(std::int32_t index, const T& item) override {
        CheckReentrancy();
        const auto change = NotifyCollectionChangedEventArgs::Replaced(item, this->Items()[index], index);
        Collection<T>::SetItem(index, item);
        OnCollectionChanged(change);
        OnPropertyChanged(kIndexerPropertyName);
    }

    virtual void MoveItem(std::int32_t oldIndex, std::int32_t newIndex) {
        CheckReentrancy();
        this->CheckIndex(oldIndex);
        this->CheckIndex(newIndex);
        const T item = this->Items()[oldIndex];
        Collection<T>::RemoveItem(oldIndex);
        Collection<T>::InsertItem(newIndex, item);
        OnCollectionChanged(NotifyCollectionChangedEventArgs::Moved(item, newIndex, oldIndex));
        OnPropertyChanged(kIndexerPropertyName);
    }

    virtual void OnCollectionChanged(const NotifyCollectionChangedEventArgs& e) {
        const auto block = BlockReentrancy();
        CollectionChanged.Raise(this, e);
    }

    virtual void OnPropertyChanged(std::string_view propertyName) { PropertyChanged.Raise(this, propertyName); }

private:
    static std::string ElementTypeName() {
        if constexpr (std::is_same_v<T, DynamicValue>)
            return "object";
        else
            return engine::reflect::TypeOf<T>().FullName();
    }

    static void DescribeMembers(engine::reflect::ClassBuilder<ObservableCollection>& type) {
        type.template Property<&ObservableCollection::Count>("Count");
    }

    void OnCountAndIndexerChanged() {
        OnPropertyChanged(kCountPropertyName);
        OnPropertyChanged(kIndexerPropertyName);
    }

    Reentrant reentrant;
};

template <class T> const engine::reflect::TypeInfo& ObservableCollection<T>::StaticType() {
    static const engine::reflect::TypeInfo& info = engine::reflect::DefineClass<ObservableCollection, engine::Object>(
        ("Tether.Controls.ObservableCollection<" + ElementTypeName() + ">").c_str(), &DescribeMembers);
    return info;
}

}  // namespace Tether::Controls
