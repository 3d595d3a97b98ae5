#include "tests/platform/core/Recorder.h"

#include <stdexcept>

#include "platform/reflect/Registration.h"

namespace core_tests {

DROPSTEP_REFLECT_CLASS(Recorder, "Tests.Recorder", engine::Component) {
    type.Field<&Recorder::tag>("tag").Method<&Recorder::Ping>("Ping");
}

void Recorder::OnFrame() {
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("update failed on purpose");
}

}  // namespace core_tests
