#include "platform/audio/Audio.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Read by the audio backend's mixing thread, written on the main thread.
std::atomic<float> masterVolume{1.0f};
}  // namespace

float Audio::MasterVolume() { return masterVolume.load(std::memory_order_relaxed); }

void Audio::SetMasterVolume(float volume) {
    masterVolume.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

}  // namespace engine
