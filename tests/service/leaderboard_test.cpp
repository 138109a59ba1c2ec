/*
 * Tests player accounts and leaderboards through the service's HTTP interface. Players sign up for
 * an identifier and a token, submit scores with the token, and read rows from the top or from
 * their own place. Expected rankings come from a simple count over a map of best scores, compared
 * with the service's answers before and after a restart. The remaining tests send bad tokens,
 * bodies, board names and queries and expect each to be refused.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "service_fixture.h"

namespace clicker::service {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Players = ServiceFixture;
using Leaderboard = ServiceFixture;

// Appending "s" turns this into the path for reading the list, as several tests do.
const std::string SCORE = "/v1/leaderboards/strength/score";

// The slow and obvious way.
Rows Ranked(const std::map<std::string, int32_t>& bestScores) {
    Rows rows;
    for (const auto& score : bestScores) {
        // A rank is one more than the number of strictly better scores, so 9, 7, 7, 3 rank 1, 2,
        // 2, 4.
        const auto better = std::ranges::count_if(bestScores, [&](auto& other) { return other.second > score.second; });
        rows.push_back({static_cast<int>(better) + 1, score.first, score.second});
    }
    // The map is ordered by identifier and the sort is stable, so tied players are listed in that
    // order.
    std::ranges::stable_sort(rows, {}, &ListedRow::rank);
    return rows;
}

TEST_F(Players, ATokenIdentifiesItsPlayerAfterARestartYetIsNotStored) {
    const Answer created = client.Send("POST", "/v1/players");
    ASSERT_EQ(created.status, 201);
    const std::string token = created.body.at("token");
    Restart();

    EXPECT_EQ(client.Send("GET", "/v1/players/me", token).body,
              (nlohmann::json{{"userId", created.body.at("userId")}}));
    // Only the file is searched for the token as the player holds it; that the token still works
    // shows the service can recognise it without storing it in that form.
    EXPECT_THAT(ReadFile(database), Not(HasSubstr(token)));
}

TEST_F(Players, NamesAreShortAndStayUniqueWhenTheyClash) {
    // Enough players for two of them to draw the same name, 99 times in 100.
    std::set<std::string> names;
    while (names.size() < 1000) {
        const std::string name = client.SignUp().userId;
        // Two capitalised parts of three to five letters and up to five digits make names of 7 to
        // 15 characters.
        ASSERT_THAT(name, testing::MatchesRegex("([A-Z][a-z]{2,4}){2}[0-9]{1,5}"));
        ASSERT_TRUE(names.insert(name).second) << name;
    }
}

TEST_F(Players, NobodyActsForAnotherPlayer) {
    const Player victim = client.SignUp();
    const Player thief = client.SignUp();

    // No token, the public identifier, a token lacking its first character, and text that would
    // alter a query pasted together from strings.
    for (const std::string& token : {std::string(), victim.userId, victim.token.substr(1), std::string("' OR ''='")}) {
        ExpectRefusal(client.Send("GET", "/v1/players/me", token), 401);
        ExpectRefusal(client.Send("PUT", SCORE, token, R"({"value":9})"), 401);
        ExpectRefusal(client.Send("GET", SCORE + "s?start=player&count=1", token), 401);
    }
    // The token alone decides whose score this is; the victim's identifier in the query and body
    // changes nothing.
    client.Send("PUT", SCORE + "?userId=" + victim.userId, thief.token,
                nlohmann::json{{"value", 5}, {"userId", victim.userId}}.dump());

    EXPECT_EQ(client.Top(), (Rows{{1, thief.userId, 5}}));
}

TEST_F(Leaderboard, TheBestScoreStandsOnEachBoardApart) {
    constexpr int32_t MOST = std::numeric_limits<int32_t>::max();
    const Player player = client.SignUp();
    EXPECT_THAT(client.Top(), IsEmpty());

    // The largest value comes second, so both replacing a lower score and keeping a higher one are
    // covered.
    for (const int32_t value : {5, MOST, 7}) {
        EXPECT_EQ(client.Submit(player, value, "other"), 204);
    }
    client.Submit(client.SignUp(), 3);
    // A score on another board does not put the player on this one.
    EXPECT_THAT(client.From(player), IsEmpty());
    // Zero is a real score and gets a row, here in second place behind the 3.
    EXPECT_EQ(client.Submit(player, 0), 204);

    EXPECT_EQ(client.From(player, 10), (Rows{{2, player.userId, 0}}));
    EXPECT_EQ(client.Top(10, "other"), (Rows{{1, player.userId, MOST}}));
}

TEST_F(Leaderboard, RacingScoresWithManyTiesRankAsCountingWouldBeforeAndAfterARestart) {
    std::mt19937 random(1);
    std::vector<Player> players(20);
    std::ranges::generate(players, [&] { return client.SignUp(); });
    std::map<std::string, int32_t> bestScores;
    for (const Player& player : players) {
        // Declared inside the loop, so its threads are joined before the next player starts: only
        // one player's four submissions race with each other.
        std::vector<std::jthread> submissions;
        while (submissions.size() < 4) {
            // Twelve possible values for twenty players make ties certain.
            const auto value = static_cast<int32_t>(random() % 12);
            bestScores[player.userId] = std::max(bestScores[player.userId], value);
            // The value is copied because it goes out of scope while the thread may still be
            // running.
            submissions.emplace_back([&, value] { EXPECT_EQ(client.Submit(player, value), 204); });
        }
    }
    const Rows expected = Ranked(bestScores);

    EXPECT_EQ(client.Top(10), Rows(expected.begin(), expected.begin() + 10));
    for (const Player& player : players) {
        const auto own = std::ranges::find(expected, player.userId, &ListedRow::userId);
        // Stops at the end of the list, so the last player expects one row and not three.
        EXPECT_EQ(client.From(player, 3), Rows(own, std::ranges::next(own, 3, expected.end())));
    }
    Restart();
    EXPECT_EQ(client.Top(), expected);
}

TEST_F(Leaderboard, ABadScoreIsRefused) {
    const Player player = client.SignUp();

    // The last three are numbers too large to hold: 2147483648 is one above INT32_MAX,
    // 18446744073709551617 is 2^64 + 1 and would pass as 1 if it wrapped, and 1e999 exceeds a
    // double.
    for (const char* body : {"", "7", "[7]", "{}", "<html>", R"({"value":7)", R"({"value":7}x)", R"({"value":"7"})",
                             R"({"value":null})", R"({"value":true})", R"({"value":-1})", R"({"value":1.5})",
                             R"({"value":2147483648})", R"({"value":18446744073709551617})", R"({"value":1e999})"}) {
        SCOPED_TRACE(body);
        ExpectRefusal(client.Send("PUT", SCORE, player.token, body), 400);
    }
    // Nesting this deep must be answered like any other bad body.
    ExpectRefusal(client.Send("PUT", SCORE, player.token, std::string(500, '[') + std::string(500, ']')), 400);
    // The JSON is valid and only its trailing spaces make it too long, so the answer is 413 and
    // not 400.
    ExpectRefusal(client.Send("PUT", SCORE, player.token, R"({"value":7})" + std::string(4'000'000, ' ')), 413);

    EXPECT_THAT(client.Top(), IsEmpty());
}

TEST_F(Leaderboard, OddIdentifiersAndQueriesAreRefused) {
    const Player player = client.SignUp();

    // An encoded space, a zero byte, a byte that is not valid UTF-8, SQL punctuation and a name
    // that is far too long.
    for (const std::string& board : std::vector<std::string>{"a%20b", "a%00", "%FF", "x';--", std::string(7000, 'a')}) {
        SCOPED_TRACE(board);
        EXPECT_EQ(client.Submit(player, 1, board), 400);
        ExpectRefusal(client.Send("GET", "/v1/leaderboards/" + board + "/scores?start=top&count=1"), 400);
    }
    // Both parameters are required, and a count must be a whole number from 1 to 100 with nothing
    // after it.
    for (const char* query : {"start=top", "count=1", "start=last&count=1", "start=top&count=0", "start=top&count=101",
                              "start=top&count=-1", "start=top&count=1x", "start=top&count=18446744073709551617"}) {
        SCOPED_TRACE(query);
        ExpectRefusal(client.Send("GET", SCORE + "s?" + query), 400);
    }
}

}  // namespace
}  // namespace clicker::service
