// A web server on loopback that answers with whatever bytes a test gives it, however wrong.
#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "service/descriptor.h"

namespace clicker {

// Nothing listens on this port.
inline const std::string REFUSING_URL = "http://127.0.0.1:1";

struct PeerAnswer {
    std::string bytes;
    int megabytesOfSpaces = 0;  // These follow the bytes, for as long as the client takes them.
    bool hangs = false;         // The connection then stays open.
};

PeerAnswer Http(int status, const std::string& body, const std::string& headers = "");
PeerAnswer RedirectTo(const std::string& url);

class Peer {
public:
    // Is given the whole request, on the peer's own thread.
    using Handler = std::function<PeerAnswer(const std::string&)>;

    explicit Peer(Handler handler);
    explicit Peer(const PeerAnswer& answer) : Peer([answer](const std::string& /*request*/) { return answer; }) {}
    ~Peer();

    std::string Url(const std::string& scheme = "http") const;
    std::vector<std::string> Requests() const;

private:
    void Serve(int connection);
    // Negative once the peer is stopping.
    int Accept();

    Handler handler;
    service::Descriptor listener;
    int port = 0;

    mutable std::mutex mutex;
    bool isStopping = false;
    std::list<service::Descriptor> connections;
    std::vector<std::string> requests;
    std::thread thread;
};

}  // namespace clicker
