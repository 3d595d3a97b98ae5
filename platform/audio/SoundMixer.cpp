/*
 * Start puts a clip into one of a fixed set of voices, and Mix adds up the voices and frees those
 * that reach their end. A voice with a null clip is free. There is no lock inside, so the caller
 * must keep Start and Mix from overlapping.
 */
#include "platform/audio/SoundMixer.h"

#include <algorithm>

namespace engine {

void SoundMixer::Start(SoundClip clip) {
    if (!clip || clip->empty()) return;
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; });
    // With no voice free, the lowest start number marks the oldest sound, which is cut off.
    if (free == voices_.end())
        free = std::min_element(voices_.begin(), voices_.end(),
                                [](const Voice& a, const Voice& b) { return a.started < b.started; });
    *free = {std::move(clip), 0, ++starts_};
}

void SoundMixer::Mix(float* out, std::size_t frames, int channels, float volume) {
    const auto width = static_cast<std::size_t>(channels);
    std::fill(out, out + frames * width, 0.0f);
    for (Voice& voice : voices_) {
        if (!voice.clip) continue;
        const std::vector<float>& samples = *voice.clip;
        const std::size_t count = std::min(frames, samples.size() - voice.position);
        for (std::size_t i = 0; i < count; ++i) {
            const float s = samples[voice.position + i] * volume;
            for (std::size_t c = 0; c < width; ++c) out[i * width + c] += s;
        }
        voice.position += count;
        if (voice.position >= samples.size()) voice.clip.reset();
    }
    // Clamped after summing, as voices add up: two at 0.8 give 1.6, which becomes 1.
    for (std::size_t i = 0; i < frames * width; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::size_t SoundMixer::Playing() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

}  // namespace engine
