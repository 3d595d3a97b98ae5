/*
 * Registers LayerMask with reflection and combines named layers into one mask; an unknown name's
 * index of -1 becomes an empty mask.
 */
#include "platform/physics/LayerMask.h"

namespace engine {

DROPSTEP_REFLECT_RECORD(LayerMask, "Dropstep.LayerMask") { type.Field<&LayerMask::value>("value"); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) mask = mask | Layer(Layers::NameToLayer(name));
    return mask;
}

}  // namespace engine
