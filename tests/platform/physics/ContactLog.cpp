/*
 * Registers the component for reflection as "Tests.ContactLog", with an empty body.
 */
#include "tests/platform/physics/ContactLog.h"

#include "platform/reflect/Registration.h"

namespace physics_tests {

DROPSTEP_REFLECT_CLASS(ContactLog, "Tests.ContactLog", engine::Component) {}

}  // namespace physics_tests
