/*
 * Answers whether the machine seems online, from a fixed mode or from its network interfaces,
 * without sending anything.
 */
#include "desktop/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace clicker {
namespace {

bool LeadsOutside(const ifaddrs& entry) {
    // Of the three masked flags, up and running must be set and loopback clear.
    const bool isRunning = (entry.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    // An interface may have no address at all.
    const int family = entry.ifa_addr != nullptr ? entry.ifa_addr->sa_family : AF_UNSPEC;
    return isRunning && (family == AF_INET || family == AF_INET6);
}

}  // namespace

bool NetworkReachability::IsConnected() {
    if (mode != NetworkMode::Auto) {
        return mode == NetworkMode::Online;
    }
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        // Failing to list the interfaces counts as offline.
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if (LeadsOutside(*entry)) {
            return true;
        }
    }
    return false;
}

}  // namespace clicker
