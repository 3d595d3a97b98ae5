/*
 * Checks sound from the samples up: SoundMixer is fed short hand-made clips whose mix can be
 * worked out on paper, Audio is asked for its clamped master volume, and SdlAudioOutput is opened
 * on a chosen SDL driver. The output cases are judged by captured log lines, matched by their
 * beginning, and the output is destroyed before those lines are counted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/audio/SoundMixer.h"
#include "platform/core/Log.h"
#include "platform/serialize/AssetDatabase.h"

namespace {

// A clip is shared, read-only samples with one value per frame; the mixer writes that value to
// each output channel.
engine::SoundClip Clip(std::vector<float> samples) {
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

std::size_t CountStarting(const engine::LogCapture& log, engine::LogLevel level, std::string_view prefix) {
    std::size_t count = 0;
    for (const std::string& text : log.Texts(level)) count += text.starts_with(prefix) ? 1 : 0;
    return count;
}

std::vector<float> Mix(engine::SoundMixer& mixer, std::size_t frames, int channels, float volume) {
    // The buffer starts at 9, a value no clipped mix can hold, so a sample the mixer leaves
    // unwritten shows up, silence included.
    std::vector<float> out(frames * static_cast<std::size_t>(channels), 9.0f);
    mixer.Mix(out.data(), frames, channels, volume);
    return out;
}

TEST(SoundMixerTest, VoicesAddUpScaledByTheVolumeClippedAndEndWithTheirClip) {
    engine::SoundMixer mixer;
    mixer.Start(Clip({0.5f, 0.5f, 0.5f}));
    mixer.Start(Clip({0.75f}));
    mixer.Start(Clip({}));  // nothing to play
    EXPECT_EQ(mixer.Playing(), 2u);
    // First frame: (0.5 + 0.75) * 0.5 = 0.625 on both channels. The second clip has then ended, so
    // the next frame is 0.5 * 0.5 = 0.25.
    EXPECT_EQ(Mix(mixer, 2, 2, 0.5f), (std::vector<float>{0.625f, 0.625f, 0.25f, 0.25f}));
    // The first clip's third sample gives 0.5 * 4 = 2, which is cut to 1.
    EXPECT_EQ(Mix(mixer, 2, 1, 4.0f), (std::vector<float>{1.0f, 0.0f}));  // clipped, then silence
    EXPECT_EQ(mixer.Playing(), 0u);
    mixer.Start(Clip({1.0f}));
    EXPECT_EQ(Mix(mixer, 1, 1, 0.0f), (std::vector<float>{0.0f}));  // muted
}

TEST(SoundMixerTest, ASoundStartedWhileEveryVoicePlaysReplacesTheOldest) {
    engine::SoundMixer mixer;
    // These clips are silent and two frames long, so they still hold every voice when the next
    // sound starts, and a mix of 0.1 can come only from that sound.
    for (std::size_t i = 0; i < engine::SoundMixer::kVoices; ++i) mixer.Start(Clip({0.0f, 0.0f}));
    mixer.Start(Clip({0.1f}));
    EXPECT_EQ(mixer.Playing(), engine::SoundMixer::kVoices);
    EXPECT_FLOAT_EQ(Mix(mixer, 1, 1, 1.0f)[0], 0.1f);
}

TEST(AudioTest, TheMasterVolumeIsClampedToZeroToOne) {
    // The volume is static state shared by the whole process; the last pair leaves it at 1.
    for (const auto& [set, read] : std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {-1, 0}, {3, 1}, {1, 1}}) {
        engine::Audio::SetMasterVolume(set);
        EXPECT_EQ(engine::Audio::MasterVolume(), read) << set;
    }
}

// An audio output opened on a named SDL audio driver, with the log captured.
class AudioOutputTest : public ::testing::Test {
protected:
    AudioOutputTest() { engine::Log::SetConsoleEnabled(false); }
    std::unique_ptr<engine::SdlAudioOutput> Open(const char* driver) {
        // SDL reads this variable when its audio starts, so it must be set before the output is
        // constructed. Clearing it afterwards keeps the choice from reaching later opens.
        setenv("SDL_AUDIODRIVER", driver, 1);
        auto output = std::make_unique<engine::SdlAudioOutput>(engine::DefaultAssetsRoot() / "sounds");
        unsetenv("SDL_AUDIODRIVER");
        return output;
    }
    std::size_t Logged(engine::LogLevel level, std::string_view prefix) const {
        return CountStarting(*log, level, prefix);
    }

    std::shared_ptr<engine::LogCapture> log = std::make_shared<engine::LogCapture>();
    // Declared after log because members are initialised in declaration order and the guard is
    // built from it.
    engine::ScopedLogSink guard{log};
};

TEST_F(AudioOutputTest, WithoutAnAudioDeviceTheGameRunsSilentAndSaysSo) {
    auto output = Open("no-such-driver");
    EXPECT_FALSE(output->HasDevice());
    engine::Audio::Play("hop");
    engine::Audio::Play("no-such-sound");
    output.reset();
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Audio: no audio device"), 1u);
    engine::Audio::Play("hop");  // no output at all: nothing happens
}

TEST_F(AudioOutputTest, ShippedSoundsLoadOnADeviceAndAMissingOneIsReportedOnce) {
    // SDL's dummy driver opens without hardware, so the device path runs on machines that have no
    // sound card.
    auto output = Open("dummy");
    ASSERT_TRUE(output->HasDevice());
    for (const char* sound : {"hop", "jump", "coin", "win", "lose"}) output->Play(sound);
    output->Play("no-such-sound");
    output->Play("no-such-sound");
    output.reset();
    // The shorter prefix covers failures of other sounds too. One match in total, and that one
    // naming 'no-such-sound', means the five shipped sounds gave no such warning and the second
    // request for the missing one stayed quiet.
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "Audio: cannot"), 1u);
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "Audio: cannot play 'no-such-sound'"), 1u);
}

}  // namespace
