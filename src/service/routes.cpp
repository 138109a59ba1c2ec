/*
 * Answers the service's HTTP routes by turning requests into calls on players, rewards and
 * leaderboards, and their results into JSON. The constructor binds each handler to its path. A
 * handler reads its input through small helpers that either return a checked value or throw a
 * Refusal. No handler catches one, so the first throw ends the request, and the order of the
 * checks decides which reason the client reads.
 */
#include "service/routes.h"

#include <fmt/core.h>
#include <strings.h>

#include <charconv>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>

#include "service/grants.h"
#include "service/players.h"
#include "service/secrets.h"

namespace clicker::service {
namespace {

constexpr size_t MAX_ROWS = 100;
constexpr uint64_t MAX_SCORE = std::numeric_limits<int32_t>::max();
constexpr size_t MAX_LEADERBOARD_ID_LENGTH = 64;
constexpr std::string_view LEADERBOARD_ID_CHARACTERS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";

// The scheme matches in either case, so "bearer abc" gives "abc". A header shorter than the scheme
// differs at its terminator, so substr never starts past the end. Anything that does not match
// gives an empty token.
std::string BearerTokenOf(const httplib::Request& request) {
    constexpr std::string_view SCHEME = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return strncasecmp(header.c_str(), SCHEME.data(), SCHEME.size()) == 0 ? header.substr(SCHEME.size()) : "";
}

std::string LeaderboardIdOf(const httplib::Request& request) {
    std::string id = request.matches[1];
    if (id.size() > MAX_LEADERBOARD_ID_LENGTH || id.find_first_not_of(LEADERBOARD_ID_CHARACTERS) != std::string::npos) {
        throw Refusal(Status::BadRequest, fmt::format("a leaderboard identifier is 1 to {} letters, digits, _, - or .",
                                                      MAX_LEADERBOARD_ID_LENGTH));
    }
    return id;
}

size_t CountOf(const httplib::Request& request) {
    const std::string text = request.get_param_value("count");
    const char* const end = text.data() + text.size();
    size_t count = 0;
    // An empty text and a number too big for size_t both leave count at 0, which the range check
    // turns down. Stopping short of the end catches "5x" and "-1".
    if (std::from_chars(text.data(), end, count).ptr != end || count < 1 || count > MAX_ROWS) {
        throw Refusal(Status::BadRequest, fmt::format("count must be 1 to {}", MAX_ROWS));
    }
    return count;
}

int32_t ScoreOf(const httplib::Request& request) {
    // A body that does not parse becomes a discarded value, and find on anything but an object
    // gives end(), so one check covers both. The limit is compared in 64 bits before narrowing, so
    // 4294967303 is refused and not cut to 7.
    const Json body = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    const auto value = body.find("value");
    if (value == body.end() || !value->is_number_unsigned() || value->get<uint64_t>() > MAX_SCORE) {
        throw Refusal(Status::BadRequest, fmt::format("the body must be JSON with a whole value, 0 to {}", MAX_SCORE));
    }
    return value->get<int32_t>();
}

}  // namespace

Routes::Routes(Router& router, Database& database, std::string rewardKey)
    : database(database), leaderboards(database), rewardKey(std::move(rewardKey)) {
    const auto to = [this](auto route) { return httplib::Server::Handler(std::bind_front(route, this)); };
    router.Get("/reward", to(&Routes::GetReward));
    router.Post("/v1/players", to(&Routes::PostPlayer));
    router.Get("/v1/players/me", to(&Routes::GetOwnPlayer));
    // The group in the path becomes matches[1], which LeaderboardIdOf reads.
    router.Put("/v1/leaderboards/([^/]+)/score", to(&Routes::PutScore));
    router.Get("/v1/leaderboards/([^/]+)/scores", to(&Routes::GetScores));
}

void Routes::GetReward(const Request& request, Response& response) {
    // The key is checked first, so a caller without it claims nothing and is told nothing about
    // device identifiers.
    if (!SameSecret(request.get_param_value("key"), rewardKey)) {
        throw Refusal(Status::Forbidden, "the key is wrong or missing");
    }
    const std::string deviceId = request.get_param_value("userID");
    if (!IsDeviceId(deviceId)) {
        throw Refusal(Status::BadRequest, "userID must be a device identifier");
    }
    const Reward reward = ClaimReward(database, deviceId, [&request] { return IsAwaited(request); });
    Reply(response, Status::Ok, {{"coins", reward.coins}, {"message", reward.message}});
}

void Routes::PostPlayer(const Request&, Response& response) {
    const Account account = CreatePlayer(database);
    Reply(response, Status::Created, {{"userId", account.userId}, {"token", account.token}});
}

void Routes::GetOwnPlayer(const Request& request, Response& response) {
    const std::string userId = SignedInUserId(request);
    Reply(response, Status::Ok, {{"userId", userId}});
}

void Routes::PutScore(const Request& request, Response& response) {
    const std::string userId = SignedInUserId(request);
    // Signing in is a statement of its own, so a bad token is reported before a bad identifier or
    // body. C++ leaves the order of these arguments open, so either may be complained of first,
    // but both are checked before Submit runs.
    leaderboards.Submit(LeaderboardIdOf(request), userId, ScoreOf(request));
    response.status = static_cast<int>(Status::NoContent);
}

void Routes::GetScores(const Request& request, Response& response) {
    // Starts as an array, so that no rows are sent as [] and not as null.
    Json rows = Json::array();
    for (const Row& row : RequestedRows(request)) {
        rows.push_back({{"rank", row.rank}, {"userId", row.userId}, {"value", row.value}});
    }
    Reply(response, Status::Ok, {{"rows", std::move(rows)}});
}

std::string Routes::SignedInUserId(const Request& request) {
    if (const auto userId = FindUserId(database, BearerTokenOf(request))) {
        return *userId;
    }
    throw Refusal(Status::Unauthorized, "the token is wrong or missing");
}

std::vector<Row> Routes::RequestedRows(const Request& request) {
    const std::string leaderboardId = LeaderboardIdOf(request);
    const size_t count = CountOf(request);
    const std::string start = request.get_param_value("start");
    if (start == "top") {
        return leaderboards.RowsFromTop(leaderboardId, count);
    }
    // Only this start needs a token; the top is read without one.
    if (start == "player") {
        return leaderboards.RowsFromPlayer(leaderboardId, SignedInUserId(request), count);
    }
    throw Refusal(Status::BadRequest, "start must be top or player");
}

}  // namespace clicker::service
