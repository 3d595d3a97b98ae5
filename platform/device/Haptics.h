#pragma once
// The desktop's vibrator: a rumble on the first connected game controller while a window
// runs, else an information log line with what would have vibrated. A pattern alternates
// waits and vibrations in milliseconds (wait, vibrate, wait, vibrate, ...); a repeat index
// of -1 plays it once, another index loops from that entry until Cancel. Each engine has
// its own player; patterns advance with the frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class Haptics final : public EngineSystem {
public:
    Haptics();
    ~Haptics() override;

    // Act on the current engine's player. Vibrate throws ArgumentOutOfRangeError for a
    // repeat index outside the pattern.
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat);
    static void Cancel();

    void SampleInput(Engine& engine) override;

private:
    static Haptics& Current();
    void Play(std::vector<std::int64_t> pattern, std::int32_t repeat);
    void StartEntry(std::size_t index, double now);

    struct Controller;
    std::unique_ptr<Controller> controller_;
    std::vector<std::int64_t> pattern_;
    std::int32_t repeat_ = -1;
    std::size_t entry_ = 0;
    double entryEnds_ = 0;
    bool playing_ = false;
};

}  // namespace engine
