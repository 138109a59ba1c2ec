#include "service/listener.h"

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <utility>

namespace clicker::service {
namespace {

constexpr int WORKER_COUNT = 8;
constexpr std::chrono::milliseconds ACCEPT_RETRY_DELAY{10};
constexpr size_t MIN_STACK_BYTES = size_t{512} * 1024;

Descriptor Listen(const std::string& host, int port) {
    const std::string failure = fmt::format("Cannot listen on {} port {}", host, port);
    if (!std::in_range<in_port_t>(port)) {
        throw std::runtime_error(failure + ": there is no such port");
    }

    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found); error != 0) {
        throw std::runtime_error(failure + ": " + gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    // SO_REUSEADDR lets a restart have its port back at once, yet still refuses a port that is being listened on.
    const int on = 1;
    Descriptor listening(socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!listening || setsockopt(listening.Number(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(listening.Number(), address->ai_addr, address->ai_addrlen) != 0 ||
        listen(listening.Number(), SOMAXCONN) != 0) {
        ThrowSystemError(failure);
    }
    return listening;
}

// A thread's stack follows the process's limit, which may be too small even for a request within our bounds.
void EnsureRoomOnNewStacks() {
    pthread_attr_t defaults;
    if (pthread_getattr_default_np(&defaults) != 0) {
        return;
    }
    size_t bytes = 0;
    if (pthread_attr_getstacksize(&defaults, &bytes) == 0 && bytes < MIN_STACK_BYTES) {
        pthread_attr_setstacksize(&defaults, MIN_STACK_BYTES);
        pthread_setattr_default_np(&defaults);
    }
    pthread_attr_destroy(&defaults);
}

}  // namespace

Listener::Listener(const std::string& host, int port, Handler handler)
    : handler(std::move(handler)), socket(Listen(host, port)), stopSignal(eventfd(0, EFD_CLOEXEC)) {
    if (!stopSignal) {
        ThrowSystemError("Cannot start the service");
    }
    EnsureRoomOnNewStacks();
    while (workers.size() < WORKER_COUNT) {
        workers.emplace_back([this](const std::stop_token& stop) { TakeConnections(stop); });
    }
}

int Listener::Port() const {
    // An IPv4 address fits in this too, and has its port in the same place.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    getsockname(socket.Number(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

void Listener::TakeConnections(const std::stop_token& stop) const {
    const std::stop_callback wakeOnStop(stop, [this] { WakeWorkers(); });
    while (!stop.stop_requested()) {
        if (Descriptor client{accept4(socket.Number(), nullptr, nullptr, SOCK_CLOEXEC)}) {
            Connection connection(std::move(client), stopSignal);
            handler(connection);
            connection.Finish();
        } else if (errno == EINVAL) {
            return;  // The socket has been shut down.
        } else {
            // Most likely out of descriptors for the moment.
            std::this_thread::sleep_for(ACCEPT_RETRY_DELAY);
        }
    }
}

void Listener::WakeWorkers() const {
    shutdown(socket.Number(), SHUT_RDWR);
    eventfd_write(stopSignal.Number(), 1);
}

}  // namespace clicker::service
