#pragma once
// Mixes the sounds that are playing into an output buffer: mono clips of float samples at
// the output's rate, each voice advancing through its clip, all scaled by the master volume
// and clipped to [-1, 1]. A fixed number of voices, so mixing never allocates; a sound
// started while all are busy replaces the oldest.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

using SoundClip = std::shared_ptr<const std::vector<float>>;

class SoundMixer {
public:
    static constexpr std::size_t kVoices = 12;

    void Start(SoundClip clip);
    // Writes `frames` frames of `channels` interleaved samples, the same on every channel.
    void Mix(float* out, std::size_t frames, int channels, float volume);
    std::size_t Playing() const;

private:
    struct Voice {
        SoundClip clip;
        std::size_t position = 0;
        std::size_t started = 0;  // order of starting, to find the oldest
    };
    std::array<Voice, kVoices> voices_;
    std::size_t starts_ = 0;
};

}  // namespace engine
