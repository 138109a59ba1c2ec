// Talks to a service on loopback, either as the game does or byte by byte.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "service/descriptor.h"

namespace clicker::service {

inline const std::string KEY = "s3cret &key=+/?";
inline const std::string DEVICE = "0123456789abcdef0123456789abcdef";

struct Answer {
    // 0 if there was no reply.
    int status = 0;
    nlohmann::json body;
};

struct Player {
    std::string userId;
    std::string token;
};

struct ListedRow {
    int rank;
    std::string userId;
    int32_t value;

    bool operator==(const ListedRow&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const ListedRow& row) {
        return stream << row.rank << ". " << row.userId << " " << row.value;
    }
};

using Rows = std::vector<ListedRow>;

class Client {
public:
    explicit Client(int port) : port(port) {}

    Answer Send(const std::string& method, const std::string& target, const std::string& token = "",
                const std::string& body = "") const;
    Answer SendBytes(std::string_view bytes) const;
    // Sends the bytes and leaves the connection open.
    Descriptor Connect(std::string_view bytes) const;

    Answer Claim(const std::string& deviceId = DEVICE, const std::string& key = KEY) const;
    int64_t ClaimCoins(const std::string& deviceId = DEVICE) const { return Claim(deviceId).body.at("coins"); }
    Player SignUp() const;
    // Returns the status.
    int Submit(const Player& player, int32_t value, const std::string& board = "strength") const;
    Rows Top(int count = 100, const std::string& board = "strength") const;
    Rows From(const Player& player, int count = 1) const;

private:
    int port;
};

}  // namespace clicker::service
