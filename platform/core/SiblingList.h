#pragma once
// The children of a scene object, or the roots of a scene, in order. Each object remembers
// its place in the list, so taking one out costs the same however long the list is: its place
// is emptied, and the list is closed up only when it is next read in order, from the first
// emptied place on. Removing any number of objects one by one is thus linear in all, whatever
// the order; walks that only visit the objects step over the empty places instead.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

class SiblingList {
public:
    using Items = std::vector<std::shared_ptr<SceneObject>>;

    // The objects in order, with no empty places.
    const Items& InOrder() const {
        if (holes_ > 0) CloseUp();
        return items_;
    }
    std::size_t Count() const { return items_.size() - holes_; }
    bool Empty() const { return Count() == 0; }
    // The object's index among the others; Count() when it is not in this list.
    std::size_t IndexOf(const SceneObject& object) const;

    // Puts the object at `index` (clamped to the end).
    void Insert(const std::shared_ptr<SceneObject>& object, std::size_t index);
    // Takes the object out and hands back the list's hold on it; none when it is not here.
    std::shared_ptr<SceneObject> Take(const SceneObject& object);
    // Hands back every object in order and leaves the list empty.
    Items TakeAll();

    // The places, emptied ones included, for a walk that must not change the list: the
    // object at a place, none where it was emptied.
    std::size_t Places() const { return items_.size(); }
    const SceneObject* At(std::size_t place) const { return items_[place].get(); }
    // Visits the objects in order, skipping emptied places; the visit must not change the list.
    template <class Visit> void ForEach(Visit&& visit) const {
        for (const auto& item : items_)
            if (item) visit(item.get());
    }

private:
    static constexpr std::size_t kNoHole = SIZE_MAX;
    bool Holds(const SceneObject& object, std::size_t place) const;
    // Removes the empty places from the first one on and renumbers the objects that moved.
    void CloseUp() const;
    void Renumber(std::size_t from) const;

    // Mutable: closing up is invisible to readers, who see the same objects in the same order.
    mutable Items items_;
    mutable std::size_t holes_ = 0;
    mutable std::size_t firstHole_ = kNoHole;
};

}  // namespace engine
