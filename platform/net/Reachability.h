#pragma once
// Network reachability as a phone reports it. The desktop answer comes from the machine's
// network state (a default route, or an interface other than loopback that is up), looked
// up again at most once a second; `--offline` and tests force one with an override.
#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable, Reachable };

class Network {
public:
    // The current reachability: the override when one is set, else the machine's state.
    static NetworkReachability Reachability();
    static bool IsReachable() { return Reachability() == NetworkReachability::Reachable; }
    // Forces an answer (none returns to the machine's state).
    static void SetOverride(std::optional<NetworkReachability> forced);
};

}  // namespace engine
