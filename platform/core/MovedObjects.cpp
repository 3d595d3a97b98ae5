/*
 * Records each mark at most once until Take hands the live objects over and empties the list.
 * Marks and list refer to each other: a mark knows its list and its index, so one that ends early
 * gives up its slot without a search, and a list that ends first clears its marks' pointers.
 */
#include "platform/core/MovedObjects.h"

#include "platform/core/CloseHoles.h"
#include "platform/core/SceneObject.h"

namespace engine {

MovedMark::~MovedMark() {
    if (list_) list_->Forget(*this);
}

MovedObjects::~MovedObjects() {
    for (const Recorded& r : recorded_)
        if (r.object) r.mark->list_ = nullptr;
}

void MovedObjects::Note(SceneObject& object, MovedMark& mark) {
    if (mark.list_) return;
    mark.list_ = this;
    mark.place_ = static_cast<std::uint32_t>(recorded_.size());
    recorded_.push_back({&object, &mark});
}

void MovedObjects::Forget(MovedMark& mark) {
    // The slot is emptied rather than erased, so the places held by other marks stay valid.
    recorded_[mark.place_] = {nullptr, nullptr};
    mark.list_ = nullptr;
    ++holes_;
    // Waits until holes outnumber half the slots: of 10, the sixth hole triggers it, the fifth
    // does not.
    if (holes_ * 2 > recorded_.size()) CloseHoles();
}

void MovedObjects::CloseHoles() {
    engine::CloseHoles(
        recorded_, 0, [](const Recorded& r) { return !r.object; },
        [](const Recorded& r, std::size_t place) { r.mark->place_ = static_cast<std::uint32_t>(place); });
    holes_ = 0;
}

void MovedObjects::Take(std::vector<SceneObject*>& into) {
    into.clear();
    for (const Recorded& r : recorded_) {
        if (!r.object) continue;
        r.mark->list_ = nullptr;
        if (!r.object->IsDestroyed()) into.push_back(r.object);
    }
    recorded_.clear();
    holes_ = 0;
}

void MovedObjects::Take(std::vector<Ref<SceneObject>>& into) {
    std::vector<SceneObject*> objects;
    Take(objects);
    into.clear();
    for (SceneObject* o : objects)
        if (!o->weak_from_this().expired()) into.emplace_back(o);  // a Ref needs an owned object
}

}  // namespace engine
