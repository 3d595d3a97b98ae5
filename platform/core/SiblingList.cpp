/*
 * Pairs a vector of owning pointers with a place number stored in each object, so lookups need no
 * search. Take leaves a hole, and CloseUp later compacts and renumbers from the first hole on.
 */
#include "platform/core/SiblingList.h"

#include <algorithm>
#include <utility>

#include "platform/core/CloseHoles.h"
#include "platform/core/SceneObject.h"

namespace engine {

// An object's stored place may be left over from another list, so identity is checked before it is
// trusted.
bool SiblingList::Holds(const SceneObject& object, std::size_t place) const {
    return place < items_.size() && items_[place].get() == &object;
}

std::size_t SiblingList::IndexOf(const SceneObject& object) const {
    if (!Holds(object, object.siblingPlace_)) return Count();
    // Only a hole before the object shifts its index: with A, hole, C, A answers 0 directly, while
    // C goes from place 2 to 1.
    if (holes_ > 0 && object.siblingPlace_ > firstHole_) CloseUp();
    return object.siblingPlace_;
}

void SiblingList::Insert(const std::shared_ptr<SceneObject>& object, std::size_t index) {
    // With holes present, `index` would count empty places too.
    CloseUp();
    const std::size_t place = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(place), object);
    Renumber(place);
}

std::shared_ptr<SceneObject> SiblingList::Take(const SceneObject& object) {
    const std::size_t place = object.siblingPlace_;
    if (!Holds(object, place)) return nullptr;
    std::shared_ptr<SceneObject> taken = std::move(items_[place]);
    if (place + 1 == items_.size() && holes_ == 0) {
        items_.pop_back();  // the common last-in, first-out case needs no hole
        return taken;
    }
    ++holes_;
    firstHole_ = std::min(firstHole_, place);
    return taken;
}

SiblingList::Items SiblingList::TakeAll() {
    CloseUp();
    holes_ = 0;
    firstHole_ = kNoHole;
    return std::exchange(items_, {});
}

void SiblingList::CloseUp() const {
    if (holes_ == 0) return;
    engine::CloseHoles(
        items_, firstHole_, [](const std::shared_ptr<SceneObject>& o) { return !o; },
        [](const std::shared_ptr<SceneObject>& o, std::size_t place) { o->siblingPlace_ = place; });
    holes_ = 0;
    firstHole_ = kNoHole;
}

void SiblingList::Renumber(std::size_t from) const {
    for (std::size_t i = from; i < items_.size(); ++i) items_[i]->siblingPlace_ = i;
}

}  // namespace engine
