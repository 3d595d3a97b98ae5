#include "platform/core/ComponentList.h"

#include <algorithm>

#include "platform/core/CloseHoles.h"
#include "platform/core/Component.h"

namespace engine {

void ComponentList::Add(Component& component) {
    std::uint32_t& place = component.ListPlaces({})[id_];
    if (Contains(component)) return;
    place = static_cast<std::uint32_t>(items_.size());
    items_.push_back(&component);
}

void ComponentList::Remove(Component& component) {
    std::uint32_t& place = component.ListPlaces({})[id_];
    if (!Contains(component)) return;
    items_[place] = nullptr;
    place = kNotListed;
    ++holes_;
}

bool ComponentList::Contains(const Component& component) const {
    // The place is checked against the list: a component of another engine's list, or one
    // listed before, may carry a place that is not (or no longer) its own here.
    const std::uint32_t place = component.ListPlaces()[id_];
    return place < items_.size() && items_[place] == &component;
}

void ComponentList::CloseUpIfSparse() {
    if (holes_ == 0 || holes_ * 4 < items_.size()) return;
    CloseHoles(
        items_, 0, [](const Component* c) { return !c; },
        [this](Component* c, std::size_t place) { c->ListPlaces({})[id_] = static_cast<std::uint32_t>(place); });
    holes_ = 0;
}

}  // namespace engine
