#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace engine {

namespace {

// -1: no override; otherwise the forced NetworkReachability.
std::atomic<int> forcedReachability{-1};

// A route with destination 0.0.0.0 that is up (flag RTF_UP, 0x1) in the kernel's table.
bool HasDefaultRoute() {
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);  // the column names
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway;
        unsigned flags = 0;
        if (!(fields >> iface >> destination >> gateway >> std::hex >> flags)) continue;
        if (destination == "00000000" && (flags & 0x1u)) return true;
    }
    return false;
}

// An interface other than loopback that is up, running and has an address.
bool HasUpInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        found = entry->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

// The machine's answer, looked up again at most once a second.
class MachineState {
public:
    NetworkReachability Get() {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        if (!known_ || now - checked_ >= std::chrono::seconds(1)) {
            state_ = HasDefaultRoute() || HasUpInterface() ? NetworkReachability::Reachable
                                                           : NetworkReachability::NotReachable;
            checked_ = now;
            known_ = true;
        }
        return state_;
    }

private:
    std::mutex mutex_;
    bool known_ = false;
    std::chrono::steady_clock::time_point checked_;
    NetworkReachability state_ = NetworkReachability::NotReachable;
};

MachineState& Machine() {
    static MachineState machine;
    return machine;
}

}  // namespace

NetworkReachability Network::Reachability() {
    const int forced = forcedReachability.load(std::memory_order_relaxed);
    if (forced >= 0) return static_cast<NetworkReachability>(forced);
    return Machine().Get();
}

void Network::SetOverride(std::optional<NetworkReachability> forced) {
    forcedReachability.store(forced ? static_cast<int>(*forced) : -1, std::memory_order_relaxed);
}

}  // namespace engine
