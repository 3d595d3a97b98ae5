/*
 * Creates a TallyRecorder that the caller and the current-instance slot own together.
 */
#include "platform/sdk/TallyRecorder.h"

namespace engine {

std::shared_ptr<TallyRecorder> TallyRecorder::Install() {
    auto recorder = std::make_shared<TallyRecorder>();
    Tally::SetInstance(recorder);
    return recorder;
}

}  // namespace engine
