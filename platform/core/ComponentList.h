#pragma once
// One of the engine's lists of components: all of them, or those one phase of the frame
// calls. Components are kept in the order they joined and each remembers its place in every
// list, so leaving costs the same however long the list is: the place is emptied, and the
// list is closed up at the end of a frame once a quarter of it is empty. Walks step over the
// empty places, which hold null.
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ComponentList {
public:
    enum Id : std::uint8_t { kAll, kFixedStep, kFrame, kAfterFrame, kCount };
    using Places = std::array<std::uint32_t, kCount>;
    static constexpr std::uint32_t kNotListed = UINT32_MAX;

    explicit ComponentList(Id id) : id_(id) {}
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    void Add(Component& component);
    void Remove(Component& component);
    bool Contains(const Component& component) const;

    // The places, empty ones included; a place joined during a walk is past its end.
    std::size_t Size() const { return items_.size(); }
    Component* operator[](std::size_t place) const { return items_[place]; }

    // Closes the list up when enough of it is empty: linear in the list, so done rarely
    // enough that each departure costs constant time on average.
    void CloseUpIfSparse();

private:
    Id id_;
    std::vector<Component*> items_;
    std::size_t holes_ = 0;
};

}  // namespace engine
