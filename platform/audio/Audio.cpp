/*
 * Keeps one process-wide volume and output pointer, and forwards each played name to the output;
 * with none installed the sound is dropped.
 */
#include "platform/audio/Audio.h"

#include <atomic>

namespace engine {

namespace {
struct AudioState {
    std::atomic<float> volume{1.0f};  // read by the device's mixing thread
    // Not owned: whoever installs an output must clear it here before destroying it.
    AudioOutput* output = nullptr;
};
AudioState& State() {
    static AudioState state;
    return state;
}
}  // namespace

float Audio::MasterVolume() { return State().volume.load(std::memory_order_relaxed); }

void Audio::SetMasterVolume(float volume) {
    State().volume.store(volume < 0 ? 0 : (volume > 1 ? 1 : volume), std::memory_order_relaxed);
}

void Audio::Play(std::string_view sound) {
    if (AudioOutput* output = State().output) output->Play(sound);
}

void Audio::SetOutput(AudioOutput* output) { State().output = output; }

}  // namespace engine
