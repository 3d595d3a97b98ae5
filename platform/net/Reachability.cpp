#include "platform/net/Reachability.h"

#include <atomic>

namespace engine {

namespace {
// -1: no override; otherwise the forced NetworkReachability.
std::atomic<int> forcedReachability{-1};
}  // namespace

NetworkReachability Network::Reachability() {
    const int forced = forcedReachability.load(std::memory_order_relaxed);
    if (forced >= 0) return static_cast<NetworkReachability>(forced);
    return NetworkReachability::Reachable;
}

void Network::SetOverride(std::optional<NetworkReachability> forced) {
    forcedReachability.store(forced ? static_cast<int>(*forced) : -1, std::memory_order_relaxed);
}

}  // namespace engine
