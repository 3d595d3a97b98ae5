#pragma once
// The objects whose transform changed since the last collection, each once, in the order
// they first moved; systems that follow placements (physics) collect them. Recording is a
// plain pointer and an index, so a move costs no reference counting. Each recorded object
// carries a MovedMark naming its place: an object that goes away before the collection
// leaves a hole there in constant time, and holes are closed in order once they outnumber
// the objects still recorded.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/reflect/Ref.h"

namespace engine {

class MovedObjects;
class SceneObject;

// What a scene object keeps while it is recorded: the list and its place there. Leaves the
// list when destroyed.
class MovedMark {
public:
    MovedMark() = default;
    MovedMark(const MovedMark&) = delete;
    MovedMark& operator=(const MovedMark&) = delete;
    ~MovedMark();

    bool Recorded() const { return list_ != nullptr; }

private:
    friend class MovedObjects;
    MovedObjects* list_ = nullptr;
    std::uint32_t place_ = 0;
};

class MovedObjects {
public:
    MovedObjects() = default;
    MovedObjects(const MovedObjects&) = delete;
    MovedObjects& operator=(const MovedObjects&) = delete;
    // Objects that outlive the list are told they are no longer recorded.
    ~MovedObjects();

    // Records `object`, whose mark is `mark`, unless it is recorded already.
    void Note(SceneObject& object, MovedMark& mark);
    // Hands over the recorded objects that are not removed, in order, and starts a new
    // collection. The plain pointers are valid until the hierarchy next changes.
    void Take(std::vector<SceneObject*>& into);
    void Take(std::vector<Ref<SceneObject>>& into);

private:
    friend class MovedMark;
    struct Recorded {
        SceneObject* object;
        MovedMark* mark;
    };
    void Forget(MovedMark& mark);
    void CloseHoles();

    std::vector<Recorded> recorded_;  // a forgotten object leaves a hole: no object
    std::size_t holes_ = 0;
};

}  // namespace engine
