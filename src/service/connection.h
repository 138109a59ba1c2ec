// One client's socket, with bounds on how much it may send and how long it may take.
#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <span>
#include <string>

#include "service/descriptor.h"

namespace clicker::service {

class Connection final : public httplib::Stream {
public:
    // Every wait ends as soon as stopSignal is readable.
    Connection(Descriptor client, const Descriptor& stopSignal);

    // Ends the reply and lets the client hang up. Closing over unread input would reset the connection, and the
    // client could lose the reply that says why its request was refused.
    void Finish();
    // Also true of a client that has only stopped sending, which looks the same from this end.
    bool HasHungUp() const;

    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    bool is_readable() const override;
    bool is_writable() const override;
    socket_t socket() const override { return client.Number(); }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    bool WaitFor(short event) const;
    std::span<const char> Receive();
    char SpoilLongRange(char byte);

    Descriptor client;
    const Descriptor& stopSignal;
    std::chrono::steady_clock::time_point deadline;
    std::array<char, 4096> buffer{};
    std::span<const char> unread;
    size_t bytesRead = 0;
    std::string line;  // As much of the current one as has been read.
};

}  // namespace clicker::service
