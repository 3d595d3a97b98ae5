/*
 * Registers the data component's fields for reflection under the names that the tests use as
 * binding paths.
 */
#include "tests/binding/controls/ControlsFixture.h"

#include "platform/reflect/Registration.h"

namespace controls_tests {

DROPSTEP_REFLECT_CLASS(Data, "Tests.Data", engine::Component) {
    type.Field<&Data::items>("items").Field<&Data::lines>("lines").Field<&Data::value>("value",
                                                                                       engine::reflect::kPublic);
}

}  // namespace controls_tests
