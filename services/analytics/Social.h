#pragma once
// Hands out the shared info provider: an AndroidInfoProvider made on first use and kept for
// the process. A failure to make it (no Java info class) reaches the caller, and the next
// use tries again.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>

#include "services/analytics/IInfoProvider.h"

namespace Vesper {

class Social {
public:
    static IInfoProvider& infoProvider();

private:
    static std::unique_ptr<IInfoProvider> _infoProvider;
};

}  // namespace Vesper
