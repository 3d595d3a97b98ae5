/*
 * Plays vibration patterns as rumble on a game controller, or logs them when there is none to use.
 * The static calls find the current engine's player and ask its controller holder for a handle
 * before anything is played. Play stores the pattern and starts its first entry, and SampleInput
 * then steps through the rest by comparing real time with the end of the running entry. A new
 * Vibrate replaces the pattern still playing.
 */
#include "platform/device/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

std::string PatternText(const std::vector<std::int64_t>& pattern) {
    std::string text = "[";
    for (std::size_t i = 0; i < pattern.size(); ++i) text += (i ? ", " : "") + std::to_string(pattern[i]);
    return text + "]";
}

void InstallHaptics(Engine& engine) { engine.AddSystem(std::make_shared<Haptics>()); }
// The comma expression gives the constant a value, so the registration runs as its initializer,
// during static initialization.
[[maybe_unused]] const bool installed = (Engine::AddExtension(&InstallHaptics), true);

}  // namespace

// The first game controller, opened once a window runs (SDL's video is up); none without.
struct Haptics::Controller {
    SDL_GameController* handle = nullptr;
    bool looked = false;

    // The search runs once. Before the video subsystem is up nothing is marked as looked at, so a
    // later call tries again; afterwards the stored handle is returned, null included.
    SDL_GameController* Find() {
        if (looked || !SDL_WasInit(SDL_INIT_VIDEO)) return handle;
        looked = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
        for (int i = 0; i < SDL_NumJoysticks() && !handle; ++i)
            if (SDL_IsGameController(i)) handle = SDL_GameControllerOpen(i);
        // SDL counts subsystem starts, so this gives back the one made above. A start is kept only
        // together with an open handle, which is what the destructor relies on.
        if (!handle) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        return handle;
    }
    void Rumble(std::int64_t milliseconds) {
        // The clamp keeps the cast to an unsigned type from wrapping: -5 becomes 0, which stops a
        // rumble, and 90000 becomes 60000.
        const auto duration = static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 0, 60'000));
        SDL_GameControllerRumble(handle, 0xC000, 0xC000, duration);
    }
    ~Controller() {
        if (!handle) return;
        SDL_GameControllerClose(handle);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
};

Haptics::Haptics() : controller_(std::make_unique<Controller>()) {}
// Defined here because the unique_ptr can only delete Controller where that type is complete.
Haptics::~Haptics() = default;

Haptics& Haptics::Current() {
    auto* haptics = Engine::Current().FindSystem<Haptics>();
    if (!haptics) throw InvalidOperationError("the running engine has no haptics player");
    return *haptics;
}

void Haptics::Vibrate(std::int64_t milliseconds) {
    Haptics& haptics = Current();
    if (!haptics.controller_->Find()) {
        Log::Info("Vibrate " + std::to_string(milliseconds) + " ms");
        return;
    }
    // Odd entries vibrate, so a single vibration needs a wait of zero in front: 200 ms becomes {0,
    // 200}.
    haptics.Play({0, milliseconds}, -1);
}

void Haptics::Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat) {
    // An empty pattern accepts only -1. The check comes before the controller lookup, so a wrong
    // index throws with or without a controller.
    if (repeat < -1 || repeat >= static_cast<std::int32_t>(pattern.size()))
        throw ArgumentOutOfRangeError("repeat index " + std::to_string(repeat) + " is outside the pattern " +
                                      PatternText(pattern));
    Haptics& haptics = Current();
    if (!haptics.controller_->Find()) {
        Log::Info("Vibrate pattern " + PatternText(pattern) + ", repeat " + std::to_string(repeat));
        return;
    }
    haptics.Play(pattern, repeat);
}

void Haptics::Cancel() {
    Haptics& haptics = Current();
    haptics.playing_ = false;
    if (haptics.controller_->Find())
        haptics.controller_->Rumble(0);
    else
        Log::Info("Vibration cancelled");
}

void Haptics::Play(std::vector<std::int64_t> pattern, std::int32_t repeat) {
    pattern_ = std::move(pattern);
    repeat_ = repeat;
    playing_ = !pattern_.empty();
    // An empty pattern has no entry 0 to start, so it leaves the player idle.
    if (playing_) StartEntry(0, Engine::Current().Time().realTime);
}

// Odd entries vibrate, even ones wait.
void Haptics::StartEntry(std::size_t index, double now) {
    entry_ = index;
    const std::int64_t milliseconds = std::max<std::int64_t>(0, pattern_[index]);
    // A negative length counts as zero, so an entry cannot end before it starts.
    entryEnds_ = now + static_cast<double>(milliseconds) / 1000.0;
    if (index % 2 == 1) controller_->Rumble(milliseconds);
}

void Haptics::SampleInput(Engine& engine) {
    const double now = engine.Time().realTime;
    // Each entry starts at the end of the one before, not at the frame's time, so late frames do
    // not stretch the pattern. If an entry ended at 10.20 s and the frame comes at 10.25 s, a
    // following 100 ms entry ends at 10.30 s. Several short entries can pass within one frame.
    while (playing_ && now >= entryEnds_) {
        if (entry_ + 1 < pattern_.size())
            StartEntry(entry_ + 1, entryEnds_);
        else if (repeat_ >= 0)
            StartEntry(static_cast<std::size_t>(repeat_), entryEnds_);
        else
            playing_ = false;
        // A loop of zero-length entries would never end within a frame.
        if (playing_ && entryEnds_ <= now && repeat_ >= 0 && entry_ == static_cast<std::size_t>(repeat_)) break;
    }
}

}  // namespace engine
