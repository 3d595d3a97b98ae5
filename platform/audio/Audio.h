#pragma once
// The engine's sound: a master volume from 0 (muted) to 1 that scales everything played,
// and short sound effects played by name ("hop" plays sounds/hop.wav of the assets). Without
// an audio output (headless, or no audio device) playing does nothing and is no error.
#include <string_view>

namespace engine {

// Where sounds go: the backend installs one while the game runs.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(std::string_view sound) = 0;
};

class Audio {
public:
    static float MasterVolume();
    // Clamped to [0, 1]; applies to sounds already playing too.
    static void SetMasterVolume(float volume);
    static void Play(std::string_view sound);

    // Backend side: the output sounds go to; none for silence.
    static void SetOutput(AudioOutput* output);
};

}  // namespace engine
