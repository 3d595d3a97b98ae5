#pragma once
// The sorted-list demo: named entries kept in name order in an observable collection, each
// with its own remove command. These classes sit outside any namespace.
#include <cstdint>
#include <memory>
#include <string>

#include "binding/common/INotifyPropertyChanged.h"
#include "binding/controls/ObservableCollection.h"
#include "binding/eventbinding/Command.h"
#include "platform/core/Component.h"

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class Demo8DateItem : public engine::Object, public Tether::Common::INotifyPropertyChanged {
    DROPSTEP_OBJECT(Demo8DateItem)
public:
    const std::shared_ptr<Tether::DataBinding::Command>& Remove() const { return _remove; }
    void SetRemove(std::shared_ptr<Tether::DataBinding::Command> command);
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string description) { _description = std::move(description); }
    std::string ToString() const override { return _name; }

private:
    std::shared_ptr<Tether::DataBinding::Command> _remove;
    std::string _name;
    std::string _description;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class Demo8ViewModel : public engine::Object, public Tether::Common::INotifyPropertyChanged {
    DROPSTEP_OBJECT(Demo8ViewModel)
public:
    using Items = Tether::Controls::ObservableCollection<std::shared_ptr<Demo8DateItem>>;

    Demo8ViewModel();

    const std::shared_ptr<Items>& DataItems() const { return m_dataItems; }
    const std::shared_ptr<Demo8DateItem>& ItemToAdd() const { return _itemToAdd; }
    void SetItemToAdd(std::shared_ptr<Demo8DateItem> item);

    void AddNew(std::shared_ptr<Demo8DateItem> newItem);
    void RemoveItem(std::shared_ptr<Demo8DateItem> itemToRemove);
    // Where a new item goes: before the first item whose name sorts after its name.
    std::int32_t GetInsetIndex(const std::shared_ptr<Demo8DateItem>& newItem) const;
    void ClearItemToAdd();

private:
    std::shared_ptr<Items> m_dataItems;
    std::shared_ptr<Demo8DateItem> _itemToAdd;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class Demo8App : public engine::Component {
    DROPSTEP_OBJECT(Demo8App)
public:
    const std::shared_ptr<Demo8ViewModel>& ViewModel() const { return _viewModel; }

    void OnFirstFrame() override;

private:
    std::shared_ptr<Demo8ViewModel> _viewModel;
};
