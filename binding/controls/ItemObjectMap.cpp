/*
 * Keeps the children in a hashed multimap, where an item added twice has two entries and Take
 * removes one per call.
 */
#include "binding/controls/ItemObjectMap.h"

#include <functional>
#include <string>

namespace Tether::Controls {

// Items that compare equal must hash alike. Kinds without a case of their own hash by type alone,
// so a hundred floats share one bucket and a lookup among them is linear.
std::size_t ItemObjectMap::Hash::operator()(const DynamicValue& item) const {
    using engine::reflect::ValueKind;
    switch (item.Kind()) {
        case ValueKind::None:
            return 0;
        case ValueKind::Object:
            return std::hash<const void*>()(item.AsObject());
        case ValueKind::String:
            return std::hash<std::string>()(*item.AsString());
        case ValueKind::Int32:
            return std::hash<std::int32_t>()(*item.TryGet<std::int32_t>());
        default:
            // Other kinds meet in their type's bucket and are told apart by equality.
            return std::hash<const void*>()(item.Type());
    }
}

engine::Ref<engine::SceneObject> ItemObjectMap::Take(const DynamicValue& item) {
    const auto it = map_.find(item);
    if (it == map_.end()) return nullptr;
    // Copied out before the erase, which destroys the entry the iterator points to.
    engine::Ref<engine::SceneObject> object = it->second;
    map_.erase(it);
    return object;
}

engine::Ref<engine::SceneObject> ItemObjectMap::Find(const DynamicValue& item) const {
    const auto it = map_.find(item);
    return it == map_.end() ? nullptr : it->second;
}

}  // namespace Tether::Controls
