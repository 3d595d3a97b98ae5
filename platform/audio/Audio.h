#pragma once
// The engine's master audio volume, 0 (silent) to 1 (full), which every sound is scaled by.
// An engine registry: the ads mute the game through it while a full-screen ad shows.
namespace engine {

class Audio {
public:
    static float MasterVolume();
    // Clamped to [0, 1].
    static void SetMasterVolume(float volume);
};

}  // namespace engine
