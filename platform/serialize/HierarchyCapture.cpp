/*
 * Records live objects as a plan. A first walk gives every object and component that is not
 * destroyed a slot, then the slots get their file ids, and only then are component fields
 * captured, because a reference can become a slot only if its target already has one. The capturer
 * moves its plan out at the end, so each one serves a single capture.
 */
#include "platform/serialize/HierarchyCapture.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/serialize/NodeCapture.h"

namespace engine::serialize {

namespace {

class HierarchyCapturer {
public:
    explicit HierarchyCapturer(const FileIds* keep) : keep_(keep) {}

    Hierarchy Capture(std::span<const SceneObject* const> roots) {
        for (const SceneObject* root : roots)
            if (root && !root->IsDestroyed()) AddSubtree(*root);
        NumberSlots();
        NodeCapture capture(&slots_);
        for (std::size_t i = 0; i < plan_.objects.size(); ++i)
            for (std::size_t c = 0; c < plan_.objects[i].components.size(); ++c) {
                const Component& component = *components_[i][c];
                // Sent before this component's fields are read, so that what it changes in
                // response is part of the capture.
                SendBeforePersist(component);
                plan_.objects[i].components[c].fields =
                    capture.CaptureMembers(static_cast<const Object*>(&component), component.GetType());
            }
        return std::move(plan_);
    }

private:
    // Slots follow the walk, so a slot is also an index into order_. An object with two components
    // takes slots 0, 1 and 2, and its first child takes 3.
    std::size_t AddSlot(const Object& object) {
        const std::size_t slot = order_.size();
        order_.push_back(&object);
        slots_.emplace(&object, slot);
        return slot;
    }

    // Depth first, children in order, without recursion: a parent chain may be as long as
    // a file can make it.
    void AddSubtree(const SceneObject& root) {
        struct Pending {
            const SceneObject* object;
            std::optional<std::size_t> parent;
        };
        std::vector<Pending> pending{{&root, std::nullopt}};
        while (!pending.empty()) {
            const Pending next = pending.back();
            pending.pop_back();
            const std::size_t index = AddObject(*next.object, next.parent);
            const auto& children = next.object->Children();
            // The stack returns the last entry first, so children go on in reverse: A and B are
            // pushed as B, A, and all of A's subtree is visited before B.
            for (auto child = children.rbegin(); child != children.rend(); ++child)
                if (!(*child)->IsDestroyed()) pending.push_back({child->get(), index});
        }
    }

    std::size_t AddObject(const SceneObject& object, std::optional<std::size_t> parent) {
        const std::size_t index = plan_.objects.size();
        ObjectPlan plan;
        plan.name = object.Name();
        plan.active = object.IsActive();
        plan.layer = object.Layer();
        plan.parent = parent;
        plan.position = object.Transform().LocalPosition();
        plan.rotation = object.Transform().LocalRotation();
        plan.scale = object.Transform().LocalScale();
        plan.slot = AddSlot(object);
        std::vector<const Component*> components;
        for (const auto& component : object.Components()) {
            // Skipped for the plan and for components_ alike, so that both lists keep the same
            // indexes; Capture pairs them by position.
            if (component->IsDestroyed()) continue;
            const std::size_t slot = AddSlot(*component);
            plan.components.push_back(ComponentPlan{&component->GetType(), component->Enabled(), slot, {}});
            components.push_back(component.get());
        }
        plan_.objects.push_back(std::move(plan));
        components_.push_back(std::move(components));
        return index;
    }

    // Kept ids stay; new ones follow the largest kept one, and once that is the largest id
    // a file can hold, take the unused ones from 1 up.
    void NumberSlots() {
        // All kept ids are collected before a new one is chosen, so a new id cannot take one that
        // a later slot keeps. Kept ids 5, none, 2, 5 become 5, 6, 2, 7: the second 5 is dropped,
        // and numbering starts after the largest.
        std::unordered_set<std::int64_t> used;
        std::vector<std::optional<std::int64_t>> kept(order_.size());
        // Starting from 0 makes the first new id 1 when nothing is kept.
        std::int64_t largest = 0;
        for (std::size_t slot = 0; slot < order_.size(); ++slot) {
            if (!keep_) break;
            kept[slot] = keep_->Find(*order_[slot]);
            // An id seen twice (two objects built from one file) stays with the first.
            if (kept[slot] && !used.insert(*kept[slot]).second) kept[slot].reset();
            if (kept[slot]) largest = std::max(largest, *kept[slot]);
        }
        constexpr std::int64_t kLargestId = std::numeric_limits<std::int64_t>::max();
        // Adding 1 to the largest value would overflow, hence the restart at 1.
        std::int64_t next = largest == kLargestId ? 1 : largest + 1;
        plan_.slotIds.reserve(order_.size());
        for (const auto& id : kept) {
            if (id) {
                plan_.slotIds.push_back(*id);
                continue;
            }
            while (used.contains(next)) next = next == kLargestId ? 1 : next + 1;
            // Marking the id as used is what makes the loop above step past it for the next slot.
            used.insert(next);
            plan_.slotIds.push_back(next);
        }
    }

    const FileIds* keep_;
    Hierarchy plan_;
    // Borrowed pointers: the captured objects have to stay alive until Capture returns.
    std::vector<const Object*> order_;                       // what each slot holds
    SlotsByObject slots_;                                    // and back
    std::vector<std::vector<const Component*>> components_;  // per object, as planned
};

}  // namespace

Hierarchy CaptureHierarchy(std::span<const SceneObject* const> roots, const FileIds* keep) {
    return HierarchyCapturer(keep).Capture(roots);
}

}  // namespace engine::serialize
