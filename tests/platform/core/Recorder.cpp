/*
 * Makes the recorder's tag and Ping reachable by name and defines the frame hook, which notes its
 * call before it may throw.
 */
#include "tests/platform/core/Recorder.h"

#include <stdexcept>

#include "platform/reflect/Registration.h"

namespace core_tests {

DROPSTEP_REFLECT_CLASS(Recorder, "Tests.Recorder", engine::Component) {
    type.Field<&Recorder::tag>("tag").Method<&Recorder::Ping>("Ping");
}

void Recorder::OnFrame() {
    Note("OnFrame");
    if (throwInFrame) throw std::runtime_error("frame call failed on purpose");
}

}  // namespace core_tests
