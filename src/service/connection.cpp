#include "service/connection.h"

#include <poll.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace clicker::service {
namespace {

using std::chrono::steady_clock;

constexpr std::chrono::seconds TIME_ALLOWED{5};
// httplib by itself would buffer an endless line, list of headers or chunked body.
constexpr size_t MAX_REQUEST_BYTES = 32'768;
constexpr size_t MAX_RANGE_LINE_BYTES = 64;

}  // namespace

Connection::Connection(Descriptor client, const Descriptor& stopSignal)
    : client(std::move(client)), stopSignal(stopSignal), deadline(steady_clock::now() + TIME_ALLOWED) {}

void Connection::Finish() {
    shutdown(client.Number(), SHUT_WR);
    while (!Receive().empty()) {
    }
}

bool Connection::HasHungUp() const {
    // A reset is reported without being asked for.
    pollfd watched{client.Number(), POLLRDHUP};
    return TEMP_FAILURE_RETRY(poll(&watched, 1, 0)) > 0;
}

ssize_t Connection::read(char* bytes, size_t size) {
    if (bytesRead >= MAX_REQUEST_BYTES) {
        return 0;
    }
    if (unread.empty()) {
        unread = Receive();
    }
    const size_t count = std::min(size, unread.size());
    for (size_t i = 0; i < count; ++i) {
        bytes[i] = SpoilLongRange(unread[i]);
    }
    unread = unread.subspan(count);
    bytesRead += count;
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, size_t size) {
    // Trying before waiting gets a spent grant to its player even while the server stops.
    for (std::span unsent(bytes, size); !unsent.empty();) {
        const ssize_t sent = send(client.Number(), unsent.data(), unsent.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0) {
            unsent = unsent.subspan(sent);
        } else if (errno != EAGAIN || !is_writable()) {
            return -1;
        }
    }
    return static_cast<ssize_t>(size);
}

bool Connection::is_readable() const {
    return !unread.empty() || WaitFor(POLLIN);
}

bool Connection::is_writable() const {
    return WaitFor(POLLOUT);
}

bool Connection::WaitFor(short event) const {
    std::array watched{pollfd{client.Number(), event}, pollfd{stopSignal.Number(), POLLIN}};
    int ready = 0;
    do {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
        ready = left > 0 ? poll(watched.data(), watched.size(), static_cast<int>(left)) : 0;
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && watched.back().revents == 0;
}

// Empty once the client has hung up or run out of time, or the server stops.
std::span<const char> Connection::Receive() {
    const ssize_t received = WaitFor(POLLIN) ? recv(client.Number(), buffer.data(), buffer.size(), MSG_DONTWAIT) : 0;
    return std::span(buffer).first(std::max<ssize_t>(received, 0));
}

// Before any handler runs, httplib matches a Range header with a regular expression that takes stack for every
// character. A stray one ends the match early, and the range is refused like any other malformed one.
char Connection::SpoilLongRange(char byte) {
    constexpr std::string_view NAME = "Range:";
    if (byte == '\n') {
        line.clear();
        return byte;
    }
    line += byte;
    const bool isOneTooMany = line.size() == MAX_RANGE_LINE_BYTES + 1;
    return isOneTooMany && strncasecmp(line.c_str(), NAME.data(), NAME.size()) == 0 ? '?' : byte;
}

}  // namespace clicker::service
