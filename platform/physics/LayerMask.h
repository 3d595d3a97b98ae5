#pragma once
// A set of layers, one bit per layer index, as raycasts take it.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/physics/Layers.h"
#include "platform/reflect/Registration.h"

namespace engine {

struct LayerMask {
    // Bit i set: layer i is in the mask. Stored signed so scene files keep a plain integer.
    std::int32_t value = 0;

    static constexpr LayerMask Bits(std::uint32_t bits) { return LayerMask{static_cast<std::int32_t>(bits)}; }
    static constexpr LayerMask Nothing() { return Bits(0); }
    static constexpr LayerMask Everything() { return Bits(~0u); }
    // Every layer but "Ignore Raycast": what a raycast without a mask sees.
    static constexpr LayerMask DefaultRaycastLayers() { return Bits(~(1u << Layers::kIgnoreRaycast)); }
    // The single layer `layer`; an index out of range gives the empty mask.
    static constexpr LayerMask Layer(int layer) {
        return layer >= 0 && layer < Layers::kCount ? Bits(1u << layer) : Nothing();
    }
    // The layers with these names; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr std::uint32_t Bits() const { return static_cast<std::uint32_t>(value); }
    constexpr bool Contains(int layer) const { return (Bits() & Layer(layer).Bits()) != 0; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return Bits(a.Bits() | b.Bits()); }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return Bits(a.Bits() & b.Bits()); }
    friend constexpr LayerMask operator~(LayerMask a) { return Bits(~a.Bits()); }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};
DROPSTEP_DECLARE_TYPE(LayerMask);

}  // namespace engine
