// Coins set aside for a device, until its game asks for them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace clicker::service {

class Database;

struct Reward {
    int32_t coins = 0;
    std::string message;
};

// 1 to 128 bytes of UTF-8 without control characters.
bool IsDeviceId(std::string_view text);

// Records a grant durably, whether or not a server has the file open, and makes the file if there is none.
// Throws std::runtime_error for an unusable file, identifier, amount or message.
void Grant(const std::filesystem::path& database, const std::string& deviceId, int32_t coins,
           const std::string& message = "");

// Spends the device's oldest grants, as many as fit in one reward; the rest wait for the next claim.
// Their coins add up, and their messages take a line each. Spends nothing once the reward is no longer awaited.
Reward ClaimReward(Database& database, const std::string& deviceId, const std::function<bool()>& isAwaited);

}  // namespace clicker::service
