#pragma once
// Item sources as the controls see them: a sequence that can be walked, and an indexable
// list (a sequence with a count and items by index). Items travel as dynamic values.
#include <cstdint>
#include <functional>

#include "binding/common/DynamicValue.h"

namespace Tether::Controls {

class IItemSequence {
public:
    virtual ~IItemSequence() = default;
    virtual void ForEachItem(const std::function<void(const DynamicValue&)>& visit) const = 0;
};

class IItemList : public IItemSequence {
public:
    virtual std::int32_t ItemCount() const = 0;
    virtual DynamicValue ItemAt(std::int32_t index) const = 0;

    void ForEachItem(const std::function<void(const DynamicValue&)>& visit) const override {
        for (std::int32_t i = 0, n = ItemCount(); i < n; ++i) visit(ItemAt(i));
    }
};

}  // namespace Tether::Controls
