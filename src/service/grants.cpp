/*
 * Queues coins for a device and pays them out later, with one row per grant as the link between
 * the two. Grant checks its input, then inserts through a connection of its own, so it needs no
 * running service. ClaimReward sums the oldest rows and deletes them in one transaction, so a
 * failure before the commit leaves them all waiting.
 */
#include "service/grants.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/utf8.h"
#include "service/database.h"

namespace clicker::service {
namespace {

constexpr size_t MAX_DEVICE_ID_BYTES = 128;
constexpr size_t MAX_MESSAGE_BYTES = 500;
constexpr int MAX_GRANTS_PER_REWARD = 50;
constexpr int32_t MAX_COINS = std::numeric_limits<int32_t>::max();

// Bytes are counted, not characters, and counted first, so overlong text is never decoded. Empty
// text passes, which lets a grant go without a message.
bool IsPlainText(std::string_view text, size_t maxBytes) {
    return text.size() <= maxBytes && std::ranges::none_of(utf8::Decode(text), [](char32_t character) {
               return utf8::IsControl(character) || character == utf8::REPLACEMENT;
           });
}

// A grant without a message leaves no blank line: "a", "" and "b" make two lines.
void AppendLine(std::string& text, const std::string& line) {
    if (!text.empty() && !line.empty()) {
        text += '\n';
    }
    text += line;
}

}  // namespace

bool IsDeviceId(std::string_view text) {
    return !text.empty() && IsPlainText(text, MAX_DEVICE_ID_BYTES);
}

void Grant(const std::filesystem::path& database, const std::string& deviceId, int32_t coins,
           const std::string& message) {
    if (!IsDeviceId(deviceId)) {
        throw std::runtime_error(
            fmt::format("A device identifier is 1 to {} bytes of plain text", MAX_DEVICE_ID_BYTES));
    }
    if (coins < 1) {
        throw std::runtime_error(fmt::format("A grant is 1 to {} coins", MAX_COINS));
    }
    if (!IsPlainText(message, MAX_MESSAGE_BYTES)) {
        throw std::runtime_error(fmt::format("A message is at most {} bytes of plain text", MAX_MESSAGE_BYTES));
    }
    try {
        Database(database).Lock().Change("INSERT INTO grants (device_id, coins, message) VALUES (?, ?, ?)", deviceId,
                                         coins, message);
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(fmt::format("Cannot record the grant in {}: {}", database.string(), error.what()));
    }
}

Reward ClaimReward(Database& database, const std::string& deviceId, const std::function<bool()>& isAwaited) {
    const auto access = database.Lock();
    auto transaction = access.Begin();
    // Only now, because the client may have given up during the wait for the database.
    if (!isAwaited()) {
        return {};
    }
    auto pending = access.Prepare("SELECT id, coins, message FROM grants WHERE device_id = ? ORDER BY id LIMIT ?",
                                  deviceId, MAX_GRANTS_PER_REWARD);
    Reward reward;
    int64_t lastPaidId = 0;
    // Comparing with the room left avoids overflow: after 2147483600 coins, 47 more fit, so a
    // grant of 48 ends the loop. Later, smaller grants are not tried, because the delete below
    // takes every id up to the last one paid.
    while (pending.executeStep() && pending.getColumn("coins").getInt() <= MAX_COINS - reward.coins) {
        reward.coins += pending.getColumn("coins").getInt();
        AppendLine(reward.message, pending.getColumn("message").getString());
        lastPaidId = pending.getColumn("id").getInt64();
    }
    pending.reset();
    access.Change("DELETE FROM grants WHERE device_id = ? AND id <= ?", deviceId, lastPaidId);
    // If this throws, the caller gets no reward and the grants remain.
    transaction.commit();
    return reward;
}

}  // namespace clicker::service
