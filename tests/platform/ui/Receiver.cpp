/*
 * Registers the methods of Receiver under the names that authored calls look up at run time; a
 * method missing from this list still compiles but cannot be found by name.
 */
#include "tests/platform/ui/Receiver.h"

#include "platform/reflect/Registration.h"

namespace ui_tests {

DROPSTEP_REFLECT_CLASS(Receiver, "Tests.Receiver", engine::Component) {
    type.Method<&Receiver::Ping>("Ping")
        .Method<&Receiver::TakeInt>("TakeInt")
        .Method<&Receiver::TakeFloat>("TakeFloat")
        .Method<&Receiver::TakeText>("TakeText")
        .Method<&Receiver::TakeFlag>("TakeFlag")
        .Method<&Receiver::TakeObject>("TakeObject")
        .Method<&Receiver::Fail>("Fail");
}

}  // namespace ui_tests
