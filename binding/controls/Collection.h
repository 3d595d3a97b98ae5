#pragma once
// An ordered collection whose public add, insert, remove, remove-at, clear and indexed-set
// operations all go through four overridable steps: insert at an index, remove at an index,
// set at an index, clear. It may wrap a list it shares with others.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.h"

namespace Tether::Controls {

template <class T> class Collection {
public:
    using List = std::vector<T>;

    Collection() : items_(std::make_shared<List>()) {}
    // Wraps the list: its storage is shared, nothing is copied.
    explicit Collection(std::shared_ptr<List> list) : items_(std::move(list)) {
        if (!items_) throw engine::ArgumentMissingError("Value cannot be null. (Parameter 'list')");
    }
    virtual ~Collection() = default;

    std::int32_t Count() const { return static_cast<std::int32_t>(items_->size()); }
    const T& operator[](std::int32_t index) const { return items_->at(CheckIndex(index)); }
    typename List::const_iterator begin() const { return items_->begin(); }
    typename List::const_iterator end() const { return items_->end(); }
    std::int32_t IndexOf(const T& item) const {
        const auto it = std::find(items_->begin(), items_->end(), item);
        return it == items_->end() ? -1 : static_cast<std::int32_t>(it - items_->begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(const T& item) { InsertItem(Count(), item); }
    void Insert(std::int32_t index, const T& item) {
        if (index < 0 || index > Count())
            throw engine::ArgumentOutOfRangeError("Index must be within the bounds of the List. (Parameter 'index')");
        InsertItem(index, item);
    }
    bool Remove(const T& item) {
        const std::int32_t index = IndexOf(item);
        if (index < 0) return false;
        RemoveItem(index);
        return true;
    }
    void RemoveAt(std::int32_t index) { RemoveItem(CheckIndex(index)); }
    void Set(std::int32_t index, const T& item) { SetItem(CheckIndex(index), item); }
    void Clear() { ClearItems(); }

protected:
    // The underlying list.
    List& Items() { return *items_; }
    const List& Items() const { return *items_; }

    std::int32_t CheckIndex(std::int32_t index) const {
        if (index < 0 || index >= Count())
            throw engine::ArgumentOutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter "
                "'index')");
        return index;
    }

    virtual void ClearItems() { items_->clear(); }
    virtual void InsertItem(std::int32_t index, const T& item) {
        if (index == Count())
            items_->push_back(item);  // the common append moves nothing
        else
            items_->insert(items_->begin() + index, item);
    }
    virtual void RemoveItem(std::int32_t index) { items_->erase(items_->begin() + index); }
    virtual void SetItem(std::int32_t index, const T& item) { (*items_)[index] = item; }

private:
    std::shared_ptr<List> items_;
};

}  // namespace Tether::Controls
