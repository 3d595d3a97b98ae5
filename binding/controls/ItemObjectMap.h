#pragma once
// Which child scene object an items control made for which item. Items are matched by their
// own equality (objects by identity, values by content). A repeated item gets one entry per
// occurrence, so every occurrence has its child; taking an item back takes one of its entries.
#include <cstddef>
#include <unordered_map>

#include "binding/common/DynamicValue.h"
#include "platform/reflect/Ref.h"
#include "platform/core/SceneObject.h"

namespace Tether::Controls {

class ItemObjectMap {
public:
    void Add(const DynamicValue& item, const engine::Ref<engine::SceneObject>& object) { map_.emplace(item, object); }
    // The object of one occurrence of the item, removed from the map; none if it has none.
    engine::Ref<engine::SceneObject> Take(const DynamicValue& item);
    engine::Ref<engine::SceneObject> Find(const DynamicValue& item) const;
    void Clear() { map_.clear(); }
    std::size_t Size() const { return map_.size(); }

private:
    struct Hash {
        std::size_t operator()(const DynamicValue& item) const;
    };
    std::unordered_multimap<DynamicValue, engine::Ref<engine::SceneObject>, Hash> map_;
};

}  // namespace Tether::Controls
