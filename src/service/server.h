// The reward endpoint and the games service, running on background threads for as long as the object lives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/log.h"

namespace clicker::service {

struct ServerSettings {
    // Made if it is missing, though its directory is not.
    std::filesystem::path database;
    std::string host = "127.0.0.1";
    // 0 takes a free port.
    int port = 0;
    std::string rewardKey;
};

class Server {
public:
    // Returns already accepting requests, or throws std::runtime_error. Keeps a copy of the log, and writes to it
    // from its own threads.
    Server(ServerSettings settings, const Log& log);
    // Answers the requests that are being worked on, and waits for no client.
    ~Server();

    int Port() const;

private:
    struct Running;
    std::unique_ptr<Running> running;
};

}  // namespace clicker::service
