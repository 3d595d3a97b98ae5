/*
 * The constructor opens the device, starts it and installs this object as the output. From then on
 * SDL's audio thread calls Feed, which has the mixer fill the device's buffer, while Play finds a
 * clip by name, loading it the first time, and starts it on that same mixer. Both threads use the
 * mixer, so Play holds the device lock while it changes the voices.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "platform/core/Log.h"

namespace engine {

SdlAudioOutput::SdlAudioOutput(std::filesystem::path soundsFolder) : folder_(std::move(soundsFolder)) {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_) {
        SDL_AudioSpec wanted{}, got{};
        wanted.freq = rate_;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = static_cast<Uint8>(channels_);
        wanted.samples = 1024;
        wanted.callback = &SdlAudioOutput::Feed;
        wanted.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (device_ != 0) {
            // SDL opens a device paused, so the granted rate and channel count are stored before
            // Feed can first run and read them.
            rate_ = got.freq;
            channels_ = got.channels;
            SDL_PauseAudioDevice(device_, 0);
        }
    }
    if (device_ == 0) Log::Info(std::string("Audio: no audio device (") + SDL_GetError() + "); the game runs silent");
    Audio::SetOutput(this);
}

SdlAudioOutput::~SdlAudioOutput() {
    // Uninstalled first so no new sound is sent here, then closed so that Feed has stopped before
    // the mixer it uses is destroyed.
    Audio::SetOutput(nullptr);
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Feed(void* self, unsigned char* stream, int bytes) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    // A frame is one float per channel: 8192 bytes in stereo are 8192 / (4 * 2) = 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(output.channels_));
    output.mixer_.Mix(reinterpret_cast<float*>(stream), frames, output.channels_, Audio::MasterVolume());
}

SoundClip SdlAudioOutput::Load(std::string_view sound) const {
    const std::filesystem::path file = folder_ / (std::string(sound) + ".wav");
    SDL_AudioSpec wave{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wave, &data, &length)) {
        Log::Warning("Audio: cannot play '" + std::string(sound) + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT convert{};
    // Clips become mono because the mixer copies each sample to every channel itself.
    SDL_BuildAudioCVT(&convert, wave.format, wave.channels, wave.freq, AUDIO_F32SYS, 1, rate_);
    // SDL converts in place, so the buffer must hold the largest intermediate size, len *
    // len_mult, and not just the loaded bytes.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                              static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        Log::Warning("Audio: cannot convert '" + std::string(sound) + "': " + SDL_GetError());
        return nullptr;
    }
    const std::size_t bytes = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;
    auto samples = std::make_shared<std::vector<float>>(bytes / sizeof(float));
    std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(float));
    return samples;
}

void SdlAudioOutput::Play(std::string_view sound) {
    if (device_ == 0) return;
    auto found = clips_.find(sound);
    // A failed load is stored as a null clip, so the file is not tried or logged again on later
    // plays.
    if (found == clips_.end()) found = clips_.emplace(std::string(sound), Load(sound)).first;
    if (!found->second) return;
    // Keeps Feed from running while a voice is replaced; loading is already over, so file reading
    // does not hold up the audio thread.
    SDL_LockAudioDevice(device_);
    mixer_.Start(found->second);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace engine
