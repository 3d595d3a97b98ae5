#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/audio/SoundMixer.h"
#include "platform/core/Log.h"
#include "platform/serialize/AssetDatabase.h"

namespace {

engine::SoundClip Clip(std::vector<float> samples) {
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

std::size_t CountStarting(const engine::LogCapture& log, engine::LogLevel level, std::string_view prefix) {
    std::size_t count = 0;
    for (const std::string& text : log.Texts(level)) count += text.starts_with(prefix) ? 1 : 0;
    return count;
}

std::vector<float> Mix(engine::SoundMixer& mixer, std::size_t frames, int channels, float volume) {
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
    EXPECT_EQ(Mix(mixer, 2, 2, 0.5f), (std::vector<float>{0.625f, 0.625f, 0.25f, 0.25f}));
    EXPECT_EQ(Mix(mixer, 2, 1, 4.0f), (std::vector<float>{1.0f, 0.0f}));  // clipped, then silence
    EXPECT_EQ(mixer.Playing(), 0u);
    mixer.Start(Clip({1.0f}));
    EXPECT_EQ(Mix(mixer, 1, 1, 0.0f), (std::vector<float>{0.0f}));  // muted
}

TEST(SoundMixerTest, ASoundStartedWhileEveryVoicePlaysReplacesTheOldest) {
    engine::SoundMixer mixer;
    for (std::size_t i = 0; i < engine::SoundMixer::kVoices; ++i) mixer.Start(Clip({0.0f, 0.0f}));
    mixer.Start(Clip({0.1f}));
    EXPECT_EQ(mixer.Playing(), engine::SoundMixer::kVoices);
    EXPECT_FLOAT_EQ(Mix(mixer, 1, 1, 1.0f)[0], 0.1f);
}

TEST(AudioTest, TheMasterVolumeIsClampedToZeroToOne) {
    for (const auto& [set, read] : std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {-1, 0}, {3, 1}, {1, 1}}) {
        engine::Audio::SetMasterVolume(set);
        EXPECT_EQ(engine::Audio::MasterVolume(), read) << set;
    }
}

TEST(AudioTest, WithoutAnAudioDeviceTheGameRunsSilentAndSaysSo) {
    engine::Log::SetConsoleEnabled(false);
    auto log = std::make_shared<engine::LogCapture>();
    engine::ScopedLogSink guard(log);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        engine::SdlAudioOutput output(engine::DefaultAssetsRoot() / "sounds");
        EXPECT_FALSE(output.HasDevice());
        engine::Audio::Play("hop");
        engine::Audio::Play("no-such-sound");
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(CountStarting(*log, engine::LogLevel::Info, "Audio: no audio device"), 1u);
    engine::Audio::Play("hop");  // no output at all: nothing happens
}

TEST(AudioTest, ShippedSoundsLoadOnADeviceAndAMissingOneIsReportedOnce) {
    engine::Log::SetConsoleEnabled(false);
    auto log = std::make_shared<engine::LogCapture>();
    engine::ScopedLogSink guard(log);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        engine::SdlAudioOutput output(engine::DefaultAssetsRoot() / "sounds");
        ASSERT_TRUE(output.HasDevice());
        for (const char* sound : {"hop", "jump", "coin", "win", "lose"}) output.Play(sound);
        output.Play("no-such-sound");
        output.Play("no-such-sound");
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(CountStarting(*log, engine::LogLevel::Warning, "Audio: cannot"), 1u);
    EXPECT_EQ(CountStarting(*log, engine::LogLevel::Warning, "Audio: cannot play 'no-such-sound'"), 1u);
}

}  // namespace
