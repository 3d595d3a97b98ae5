/*
 * Hides the counting class behind a factory, so callers see only the virtual interface.
 */
#include "bench/PlainUpdatable.h"

namespace bench {

namespace {
struct PlainCounter final : PlainUpdatable {
    void OnFrame() override { ++ticks; }
    int ticks = 0;
};
}  // namespace

std::unique_ptr<PlainUpdatable> MakePlainCounter() { return std::make_unique<PlainCounter>(); }

}  // namespace bench
