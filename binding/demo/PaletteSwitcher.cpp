/*
 * Exposes the switcher to reflection and steps through its colours, wrapping at the end of the
 * list.
 */
#include "binding/demo/PaletteSwitcher.h"

#include "platform/reflect/Registration.h"

namespace TetherDemo {

DROPSTEP_REFLECT_CLASS(PaletteSwitcher, "TetherDemo.PaletteSwitcher", engine::Component) {
    type.Field<&PaletteSwitcher::Dictionary>("Dictionary")
        .Field<&PaletteSwitcher::Key>("Key")
        .Field<&PaletteSwitcher::Colors>("Colors")
        .Method<&PaletteSwitcher::Next>("Next");
}

void PaletteSwitcher::Next() {
    Hueset::ResourceDictionary* dictionary = Dictionary.get();
    if (!dictionary || Colors.empty()) return;
    // With three colours, successive calls use 0, 1, 2, then 0; the empty check keeps the modulo
    // from dividing by zero.
    dictionary->Colors().Set(Key, Colors[next_++ % Colors.size()]);
    dictionary->Validate();
}

}  // namespace TetherDemo
