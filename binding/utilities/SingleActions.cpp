/*
 * Registers these components with the reflection system under their full type names. OnlyOnce is
 * the one field registered; the callables are not, so code has to assign them.
 */
#include "binding/utilities/SingleActions.h"

#include "platform/reflect/Registration.h"

namespace Tether::Utilities {

DROPSTEP_REFLECT_CLASS(DisableOnStart, "Tether.Utilities.DisableOnStart", engine::Component) {}
DROPSTEP_REFLECT_CLASS(SingleActionOnStart, "Tether.Utilities.SingleActionOnStart", engine::Component) {}
DROPSTEP_REFLECT_CLASS(SingleActionOnUpdate, "Tether.Utilities.SingleActionOnUpdate", engine::Component) {
    type.Field<&SingleActionOnUpdate::OnlyOnce>("OnlyOnce");
}
DROPSTEP_REFLECT_CLASS(SingleActionOnRemoval, "Tether.Utilities.SingleActionOnRemoval", engine::Component) {}

}  // namespace Tether::Utilities
