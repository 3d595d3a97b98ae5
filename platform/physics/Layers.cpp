/*
 * Holds one shared table of layer names, built with the built-in names on first use. Lookups in
 * both directions read the same array that SetName writes, so a new name counts from the next
 * lookup.
 */
#include "platform/physics/Layers.h"

#include <array>

#include "platform/core/Log.h"

namespace engine {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> built;
        built[0] = "Default";
        built[1] = "TransparentFX";
        built[Layers::kIgnoreRaycast] = "Ignore Raycast";
        built[4] = "Water";
        built[5] = "UI";
        return built;
    }();
    return names;
}

bool InRange(int layer) { return layer >= 0 && layer < Layers::kCount; }
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // which is layer 3 at the outset.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lower index wins.
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) { return InRange(layer) ? Names()[layer] : std::string(); }

void Layers::SetName(int layer, std::string name) {
    if (!InRange(layer)) {
        Log::Error("Layer index " + std::to_string(layer) + " is out of range (0 to 31)");
        return;
    }
    Names()[layer] = std::move(name);
}

}  // namespace engine
