/*
 * Holds the one shared Pulse, a PulseRecorder until another is installed.
 */
#include "platform/sdk/Pulse.h"

#include "platform/sdk/PulseRecorder.h"

namespace engine {

namespace {
std::shared_ptr<Pulse>& Current() {
    static std::shared_ptr<Pulse> instance = std::make_shared<PulseRecorder>();
    return instance;
}
}  // namespace

// The reference does not share ownership, so fetch it anew rather than keep it across SetInstance.
Pulse& Pulse::Instance() { return *Current(); }

void Pulse::SetInstance(std::shared_ptr<Pulse> instance) {
    Current() = instance ? std::move(instance) : std::make_shared<PulseRecorder>();
}

}  // namespace engine
