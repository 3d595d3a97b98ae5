#pragma once
// The 32 object layers and their names. Layer names are an engine registry: a project names
// its layers once at start-up (the built-in ones are named from the outset).
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;

    // The layer's index, or -1 when no layer carries this name.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or an index out of range.
    static std::string LayerToName(int layer);
    // Names a layer; an index out of range is logged and ignored.
    static void SetName(int layer, std::string name);
};

}  // namespace engine
