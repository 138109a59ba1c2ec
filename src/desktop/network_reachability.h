// Whether the machine is on a network, found without sending a packet.
#pragma once

#include "platform/devices/web.h"

namespace clicker {

enum class NetworkMode { Auto, Online, Offline };

class NetworkReachability final : public Reachability {
public:
    explicit NetworkReachability(NetworkMode mode) : mode(mode) {}

    NetworkMode mode;

    // In Auto: whether some running interface other than loopback has an address.
    bool IsConnected() override;
};

}  // namespace clicker
