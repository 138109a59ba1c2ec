// Anonymous accounts: a public name, and a token that proves whose it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace clicker::service {

class Database;

struct Account {
    // Like "BraveBean42", at most 15 characters.
    std::string userId;
    // Only its hash is stored, so it can never be told again.
    std::string token;
};

Account CreatePlayer(Database& database);
std::optional<std::string> FindUserId(Database& database, std::string_view token);

}  // namespace clicker::service
