#include "platform/render/VisualSet.h"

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

void VisualSet::Add(MeshVisual& visual) { visuals_.emplace_back(&visual); }

const std::vector<Ref<MeshVisual>>& VisualSet::Visuals() {
    std::erase_if(visuals_, [](const Ref<MeshVisual>& v) { return !v; });
    return visuals_;
}

}  // namespace engine
