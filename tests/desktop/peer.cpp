/*
 * Runs a small HTTP server on a thread of its own, which accepts one connection at a time, reads a
 * request, asks the handler for an answer and sends its bytes unchecked. The mutex guards what
 * that thread shares with the test: the stop flag, the connections and the recorded requests.
 * Destruction first wakes the thread from whatever call it blocks in and then joins it.
 */
#include "peer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <array>

namespace clicker {
namespace {

// Whole means the blank line has come and as many body bytes after it as Content-Length says, or
// none without that header. With the blank line at 50 and a length of 10, that takes 50 + 4 + 10 =
// 64 bytes.
bool IsWhole(const std::string& request) {
    const std::string lengthHeader = "Content-Length: ";
    const size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return false;
    }
    const size_t at = request.find(lengthHeader);
    const size_t bodyBytes = at == std::string::npos ? 0 : std::stoul(request.substr(at + lengthHeader.size()));
    return request.size() >= headEnd + 4 + bodyBytes;
}

std::string ReadRequest(int connection) {
    std::string request;
    std::array<char, 4096> buffer{};
    // Wholeness is tested before each read, since a client that waits for its answer sends nothing
    // more and the read would block. A closed or failed connection ends the loop with what has
    // come so far.
    for (ssize_t count = 0; !IsWhole(request) && (count = read(connection, buffer.data(), buffer.size())) > 0;) {
        request.append(buffer.data(), count);
    }
    return request;
}

bool Send(int connection, const std::string& bytes) {
    // Without MSG_NOSIGNAL, a client that hangs up early would kill the test process with SIGPIPE.
    return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

}  // namespace

// Each extra header must bring its own line end, as in RedirectTo.
PeerAnswer Http(int status, const std::string& body, const std::string& headers) {
    return {fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                        body.size(), headers, body)};
}

PeerAnswer RedirectTo(const std::string& url) {
    return Http(302, "", "Location: " + url + "\r\n");
}

Peer::Peer(Handler handler) : handler(std::move(handler)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at 0, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener.Number(), anyAddress, size) != 0 || listen(listener.Number(), SOMAXCONN) != 0 ||
        getsockname(listener.Number(), anyAddress, &size) != 0) {
        service::ThrowSystemError("cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    // Started last, when the port is known and the socket listens; a client that connects sooner
    // waits in the queue.
    thread = std::thread([this] {
        for (int connection = Accept(); connection >= 0; connection = Accept()) {
            Serve(connection);
        }
    });
}

Peer::~Peer() {
    {
        // Under one lock, a connection is either in the list and shut down here, or Accept sees
        // the flag and turns it away.
        const std::scoped_lock lock(mutex);
        isStopping = true;
        shutdown(listener.Number(), SHUT_RDWR);
        for (const service::Descriptor& connection : connections) {
            shutdown(connection.Number(), SHUT_RDWR);
        }
    }
    // Outside the lock, because the thread may need the mutex to finish.
    thread.join();
}

std::string Peer::Url(const std::string& scheme) const {
    return fmt::format("{}://127.0.0.1:{}", scheme, port);
}

std::vector<std::string> Peer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

int Peer::Accept() {
    // Waits without the lock, or the destructor could never take it to stop the wait.
    const int connection = accept4(listener.Number(), nullptr, nullptr, SOCK_CLOEXEC);
    const std::scoped_lock lock(mutex);
    connections.emplace_back(connection);
    return isStopping ? -1 : connection;
}

void Peer::Serve(int connection) {
    const std::string request = ReadRequest(connection);
    {
        const std::scoped_lock lock(mutex);
        // Recorded before the answer goes out, so a client that has its answer also finds its
        // request in Requests().
        requests.push_back(request);
    }
    const PeerAnswer answer = handler(request);
    bool isHeard = Send(connection, answer.bytes);
    for (int sent = 0; isHeard && sent < answer.megabytesOfSpaces; ++sent) {
        isHeard = Send(connection, std::string(1'000'000, ' '));
    }
    if (!answer.hangs) {
        // This ends the talk but does not close the descriptor, which stays in the list until the
        // peer is destroyed.
        shutdown(connection, SHUT_RDWR);
    }
}

}  // namespace clicker
