#pragma once
// The mesh visuals an engine may draw. A visual joins the set when it first comes alive and
// leaves it when it is removed; whether it is drawn in a frame is its own visibility. A
// renderer walks the set instead of the scene hierarchy, so a frame costs one pass over the
// visuals and nothing else.
//
// Every engine gets one when it is made.
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/reflect/Ref.h"
#include "platform/render/MeshVisual.h"

namespace engine {

class Engine;

class VisualSet final : public EngineSystem {
public:
    static VisualSet& Of(Engine& engine);

    void Add(MeshVisual& visual);
    // The live visuals, in the order they joined; removed ones are dropped here, in place.
    const std::vector<Ref<MeshVisual>>& Visuals();

private:
    static constexpr std::size_t kFirstPrune = 256;
    void Prune();

    std::vector<Ref<MeshVisual>> visuals_;
    std::size_t pruneAt_ = kFirstPrune;
};

}  // namespace engine
