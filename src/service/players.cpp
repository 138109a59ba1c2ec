/*
 * Creates accounts with random names and finds them again by token. CreatePlayer draws a name and
 * lets the insert itself tell whether it is free, drawing again until one is. FindUserId hashes
 * the token it is given and looks for that hash, so the two must use the same hash function.
 */
#include "service/players.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>

#include "service/database.h"
#include "service/secrets.h"

namespace clicker::service {
namespace {

// Two words of up to five letters and a number of up to five digits make a hundred million names.
constexpr std::array ADJECTIVES{"Agile", "Bold",  "Brave", "Brisk", "Calm",  "Cool",  "Cozy",  "Eager",
                                "Epic",  "Fancy", "Fiery", "Fuzzy", "Grand", "Happy", "Hardy", "Jolly",
                                "Keen",  "Lucky", "Merry", "Noble", "Proud", "Quick", "Rapid", "Royal",
                                "Shiny", "Snowy", "Spicy", "Sunny", "Swift", "Wise",  "Witty", "Zesty"};
constexpr std::array NOUNS{"Bean",  "Bear",  "Bison", "Cloud", "Comet", "Crab",  "Eagle", "Elk",
                           "Finch", "Fox",   "Frog",  "Gecko", "Hawk",  "Hero",  "Koala", "Lemon",
                           "Lion",  "Llama", "Lynx",  "Mango", "Moose", "Ninja", "Otter", "Owl",
                           "Panda", "Raven", "Robot", "Shark", "Storm", "Tiger", "Wolf",  "Yeti"};
// With 32 adjectives and 32 nouns, numbers from 0 to 99 give 102,400 names to begin with.
constexpr uint32_t FIRST_NUMBER_LIMIT = 100;
// The highest number is 99999, which keeps the longest name at 5 + 5 + 5 = 15 characters.
constexpr uint32_t LAST_NUMBER_LIMIT = 100'000;

const char* AnyOf(std::span<const char* const> words) {
    return words[RandomBelow(static_cast<uint32_t>(words.size()))];
}

std::string RandomUserId(uint32_t numberLimit) {
    return fmt::format("{}{}{}", AnyOf(ADJECTIVES), AnyOf(NOUNS), RandomBelow(numberLimit));
}

}  // namespace

Account CreatePlayer(Database& database) {
    const std::string token = RandomKey();
    // Each clash allows one more digit, so names stay short for as long as short ones are free.
    for (uint32_t limit = FIRST_NUMBER_LIMIT;; limit = std::min(10 * limit, LAST_NUMBER_LIMIT)) {
        const std::string userId = RandomUserId(limit);
        // A clash changes no row and raises no error, so checking and taking a name are one step.
        // Other database errors still throw and end the loop. The lock is released between tries.
        if (database.Lock().Change("INSERT OR IGNORE INTO players VALUES (?, ?)", HashOf(token), userId) == 1) {
            return {.userId = userId, .token = token};
        }
    }
}

std::optional<std::string> FindUserId(Database& database, std::string_view token) {
    const auto access = database.Lock();
    auto player = access.Prepare("SELECT user_id FROM players WHERE token_hash = ?", HashOf(token));
    if (!player.executeStep()) {
        return std::nullopt;
    }
    return player.getColumn(0).getString();
}

}  // namespace clicker::service
