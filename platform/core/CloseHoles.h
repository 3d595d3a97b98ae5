#pragma once
// The engine keeps several lists whose members remember their place, so that a member leaves
// in constant time by leaving a hole (scene roots and children, the frame's component lists,
// moved objects, the physics' slot lists). CloseHoles closes such a list up from `from` on:
// the members keep their order and each is told its place anew.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class Item, class IsHole, class TellPlace>
void CloseHoles(std::vector<Item>& items, std::size_t from, IsHole isHole, TellPlace tellPlace) {
    std::size_t kept = from;
    for (std::size_t i = from; i < items.size(); ++i) {
        if (isHole(items[i])) continue;
        if (i != kept) items[kept] = std::move(items[i]);
        tellPlace(items[kept], kept);
        ++kept;
    }
    items.resize(kept);
}

}  // namespace engine
