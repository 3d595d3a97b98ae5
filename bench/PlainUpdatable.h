#pragma once
// The hand-written counterpart of a component: an object with a virtual every-frame call.
// Its one implementation lives in another file, so the loops calling it make the virtual
// call the engine makes, rather than a guessed direct one with the body inlined.
#include <memory>

namespace bench {

struct PlainUpdatable {
    virtual ~PlainUpdatable() = default;
    virtual void OnFrame() = 0;
};

// An object whose every-frame call counts.
std::unique_ptr<PlainUpdatable> MakePlainCounter();

}  // namespace bench
