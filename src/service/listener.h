// A TCP port and the few threads that take its connections.
#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "service/connection.h"
#include "service/descriptor.h"

namespace clicker::service {

// Stands in for httplib's own loop, which shares its port with any other process, misses a stop that comes early,
// polls idle connections and waits for stalled ones.
class Listener {
public:
    // Runs on several threads at once, and must not throw.
    using Handler = std::function<void(Connection&)>;

    // Port 0 takes a free one.
    Listener(const std::string& host, int port, Handler handler);

    int Port() const;

private:
    void TakeConnections(const std::stop_token& stop) const;
    void WakeWorkers() const;

    Handler handler;
    Descriptor socket;
    Descriptor stopSignal;
    // Last, so that they end first: each finishes the work in hand, but waits for no client.
    std::vector<std::jthread> workers;
};

}  // namespace clicker::service
