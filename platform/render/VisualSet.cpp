#include "platform/render/VisualSet.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

namespace {
[[maybe_unused]] const bool kInstalled = (Engine::AddExtension([](Engine& e) { VisualSet::Of(e); }), true);
}  // namespace

VisualSet& VisualSet::Of(Engine& engine) {
    if (auto* set = engine.FindSystem<VisualSet>()) return *set;
    auto set = std::make_shared<VisualSet>();
    engine.AddSystem(set);
    return *set;
}

void VisualSet::Add(MeshVisual& visual) {
    // Without a renderer nobody asks for the visuals; removed ones are dropped here too, once
    // the set has doubled, so a long run without one does not grow.
    if (visuals_.size() >= pruneAt_) {
        Prune();
        pruneAt_ = std::max<std::size_t>(kFirstPrune, visuals_.size() * 2);
    }
    visuals_.emplace_back(&visual);
}

void VisualSet::Prune() {
    std::erase_if(visuals_, [](const Ref<MeshVisual>& v) { return !v; });
}

const std::vector<Ref<MeshVisual>>& VisualSet::Visuals() {
    Prune();
    return visuals_;
}

}  // namespace engine
