#pragma once
// A dynamic value seen as an indexable list: an object offering IItemList (the framework's
// observable collection), or a boxed engine list (std::vector of any element type). Holds
// the value, so the list stays alive while viewed.
#include <cstdint>
#include <optional>

#include "binding/common/DynamicValue.h"
#include "binding/controls/IItemList.h"
#include "platform/reflect/TypeInfo.h"

namespace Tether::Controls {

class ItemsListView {
public:
    // None when the value is no indexable list.
    static std::optional<ItemsListView> Of(const DynamicValue& value);

    std::int32_t Count() const;
    DynamicValue At(std::int32_t index) const;

private:
    explicit ItemsListView(DynamicValue value) : value_(std::move(value)) {}

    DynamicValue value_;
    const IItemList* list_ = nullptr;
    const engine::reflect::ListOps* ops_ = nullptr;
    const void* data_ = nullptr;
};

}  // namespace Tether::Controls
