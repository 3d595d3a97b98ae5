/*
 * Appends events and user properties to in-memory lists that can be read back later.
 */
#include "platform/sdk/PulseRecorder.h"

namespace engine {

std::shared_ptr<PulseRecorder> PulseRecorder::Install() {
    auto recorder = std::make_shared<PulseRecorder>();
    Pulse::SetInstance(recorder);
    return recorder;
}

void PulseRecorder::Initialize(std::string_view apiKey) {
    apiKey_ = apiKey;
    initialized_ = true;
}

// The flag is copied into the entry, so an event logged before Initialize stays marked false
// afterwards.
void PulseRecorder::LogEvent(std::string_view name, const PulseProperties& properties) {
    events_.push_back({std::string(name), properties, initialized_});
}

void PulseRecorder::SetUserProperty(std::string_view name, std::string_view value) {
    userProperties_.push_back({std::string(name), std::string(value)});
}

std::vector<std::string> PulseRecorder::EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : events_) names.push_back(e.name);
    return names;
}

// The key, initialised flag and log setting survive, so this is not a return to a fresh recorder.
void PulseRecorder::Clear() {
    events_.clear();
    userProperties_.clear();
}

}  // namespace engine
