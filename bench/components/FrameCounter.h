#pragma once
// A component whose every-frame call counts, and the hand-written loop that makes the same
// calls. Both live in a library, beside the engine's, as a game's components do: the engine's
// call of a component defined in the program itself crosses the gap between the program and
// its libraries, which the processor predicts more slowly (about 0.2 ns a call here), and the
// figures compare the engine's dispatch with a hand-written loop, not the two placements.
#include <span>

#include "platform/core/Component.h"

namespace bench {

class FrameCounter : public engine::Component {
    DROPSTEP_OBJECT(FrameCounter)
public:
    int ticks = 0;
    void OnFrame() override;
};

// Makes every component's every-frame call, in order.
void CallEveryFrame(std::span<engine::Component* const> components);

}  // namespace bench
