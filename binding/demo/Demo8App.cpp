/*
 * Keeps a list of items in name order by finding the place for each new item before inserting it.
 * AddNew gives the item a command that removes it from the list, inserts it, and then puts a blank
 * item in the entry slot. The component fills the list through the same method on its first frame,
 * so the starting entries are sorted and removable too.
 */
#include "binding/demo/Demo8App.h"

#include "platform/culture/CurrentCulture.h"
#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(Demo8DateItem, "Demo8DateItem", engine::Object) {
    type.Property<&Demo8DateItem::Remove, &Demo8DateItem::SetRemove>("Remove")
        .Property<&Demo8DateItem::Name, &Demo8DateItem::SetName>("Name")
        .Property<&Demo8DateItem::Description, &Demo8DateItem::SetDescription>("Description");
}

DROPSTEP_REFLECT_CLASS(Demo8ViewModel, "Demo8ViewModel", engine::Object) {
    type.Property<&Demo8ViewModel::DataItems>("DataItems")
        .Property<&Demo8ViewModel::ItemToAdd, &Demo8ViewModel::SetItemToAdd>("ItemToAdd")
        .Method<&Demo8ViewModel::AddNew>("AddNew")
        .Method<&Demo8ViewModel::RemoveItem>("RemoveItem")
        .Method<&Demo8ViewModel::ClearItemToAdd>("ClearItemToAdd");
}

DROPSTEP_REFLECT_CLASS(Demo8App, "Demo8App", engine::Component) { type.Property<&Demo8App::ViewModel>("ViewModel"); }

void Demo8DateItem::SetRemove(std::shared_ptr<Tether::DataBinding::Command> command) {
    _remove = std::move(command);
    NotifyPropertyChanged(*this, "Remove");
}

// Both objects exist from the start, so the list and the entry item can be bound before anything
// is added.
Demo8ViewModel::Demo8ViewModel()
    : m_dataItems(std::make_shared<Items>()), _itemToAdd(std::make_shared<Demo8DateItem>()) {}

void Demo8ViewModel::SetItemToAdd(std::shared_ptr<Demo8DateItem> item) {
    _itemToAdd = std::move(item);
    NotifyPropertyChanged(*this, "ItemToAdd");
}

void Demo8ViewModel::AddNew(std::shared_ptr<Demo8DateItem> newItem) {
    if (!newItem) return;
    const std::int32_t index = GetInsetIndex(newItem);
    const std::weak_ptr<Demo8DateItem> weakItem = newItem;
    // The command holds its item weakly: the item holds the command.
    newItem->SetRemove(std::make_shared<Tether::DataBinding::Command>("Remove", [this, weakItem] {
        if (auto item = weakItem.lock()) RemoveItem(item);
    }));
    m_dataItems->Insert(index, newItem);
    // A fresh entry item is needed because the old one may now be in the list, where further
    // typing would rename it.
    ClearItemToAdd();
}

void Demo8ViewModel::RemoveItem(std::shared_ptr<Demo8DateItem> itemToRemove) { m_dataItems->Remove(itemToRemove); }

std::int32_t Demo8ViewModel::GetInsetIndex(const std::shared_ptr<Demo8DateItem>& newItem) const {
    const auto culture = engine::CurrentCulture::Get();
    // Names are compared by the current culture. With only "Rowan" present, "Fenna" gets index 0;
    // an equal name goes after those already there, and an empty list gives 0.
    for (std::int32_t i = 0; i < m_dataItems->Count(); ++i)
        if (culture->Compare((*m_dataItems)[i]->Name(), newItem->Name()) > 0) return i;
    return m_dataItems->Count();
}

void Demo8ViewModel::ClearItemToAdd() { SetItemToAdd(std::make_shared<Demo8DateItem>()); }

// The view model is null until this has run.
void Demo8App::OnFirstFrame() {
    _viewModel = std::make_shared<Demo8ViewModel>();
    for (const auto& [name, description] :
         {std::pair{"Rowan", "Plants the spring beds"}, std::pair{"Fenna", "Keeps the lighthouse log"}}) {
        auto item = std::make_shared<Demo8DateItem>();
        // The name must be set before AddNew, which reads it to choose the position; renaming an
        // item later does not move it.
        item->SetName(name);
        item->SetDescription(description);
        _viewModel->AddNew(item);
    }
}
