#pragma once
// The audio output of a running game: SDL2's default audio device, fed by a SoundMixer from
// the device's own thread. Sound files are WAVs "<name>.wav" of the sounds folder, loaded
// on first play and converted to the device's rate. Without an audio device the output
// reports so once in the log and stays silent; a missing or unreadable sound file is logged
// once and not played.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundMixer.h"

namespace engine {

class SdlAudioOutput final : public AudioOutput {
public:
    // Opens the device and installs itself as the engine's audio output.
    explicit SdlAudioOutput(std::filesystem::path soundsFolder);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool HasDevice() const { return device_ != 0; }
    void Play(std::string_view sound) override;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static void Feed(void* self, unsigned char* stream, int bytes);
    SoundClip Load(std::string_view sound) const;

    std::filesystem::path folder_;
    std::unordered_map<std::string, SoundClip, NameHash, std::equal_to<>> clips_;  // none: unreadable
    SoundMixer mixer_;
    std::uint32_t device_ = 0;
    int rate_ = 44100;
    int channels_ = 2;
    bool subsystem_ = false;
};

}  // namespace engine
