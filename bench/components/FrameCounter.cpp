/*
 * Adds one to an object's own tally per frame call, which the plain loop reaches through the base
 * pointer.
 */
#include "bench/components/FrameCounter.h"

#include "platform/reflect/Registration.h"

namespace bench {

void FrameCounter::OnFrame() { ++ticks; }

void CallEveryFrame(std::span<engine::Component* const> components) {
    // Entries must not be null; an empty span makes no calls.
    for (engine::Component* component : components) component->OnFrame();
}

}  // namespace bench

DROPSTEP_REFLECT_CLASS(bench::FrameCounter, "Bench.Counter", engine::Component) {}
