/*
 * Plays the game's leaderboard client against a real service on loopback, or against a Peer where
 * the answer has to be wrong. The fixture's helpers turn callbacks into return values by running
 * the web client until it is idle. Restart stands for a new run of the game and Serve for a
 * service with another database. Many tests tell accounts apart by the top scores: one account
 * holds one row with its best score, so a second row betrays a second account.
 */
#include "desktop/service_client.h"

#include "desktop/curl_web_client.h"
#include "desktop/network_reachability.h"
#include "helpers.h"
#include "peer.h"
#include "service/server.h"

namespace clicker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum SignInStatus;

// The order of the fields matters: the web client uses the network and the games client uses the
// web client, so the last is destroyed first.
class GamesClient : public DeviceTest {
protected:
    GamesClient() {
        Serve("service.db");
        Restart();
    }

    void Serve(const std::string& database) {
        // A replacement takes over the old port, so the URL stays the same and the client still
        // sends the token it has for it. The port is read first, because emplace destroys the old
        // server before it starts the new one.
        const int port = server ? server->Port() : 0;
        server.emplace(service::ServerSettings{.database = directory / database, .port = port, .rewardKey = "key"},
                       log);
    }

    // A new run of the game on the same data directory.
    void Restart(const std::string& url) {
        games = std::make_unique<ServiceClient>(web, url, TokenFile(data, url, log), log);
    }
    void Restart() { Restart(fmt::format("http://127.0.0.1:{}", server->Port())); }

    void Settle() {
        // A loop, because a delivered reply may call back into code that sends another request.
        while (web.IsBusy()) {
            web.AwaitReplies();
            web.DeliverReplies();
        }
    }

    // The result that the request calls back with, once.
    template <typename Result>
    Result Await(const auto& request) {
        // The callback writes into this local, so everything has to settle before the return. A
        // request that never calls back makes at(0) throw.
        std::vector<Result> results;
        request([&results](const Result& result) { results.push_back(result); });
        Settle();
        EXPECT_EQ(results.size(), 1);
        return results.at(0);
    }

    SignInStatus SignIn() {
        return Await<SignInStatus>([&](auto done) { games->SignInSilently(done); });
    }
    bool Report(int64_t score) {
        return Await<bool>([&](auto done) { games->ReportScore(score, "strength", done); });
    }
    ScorePage Page(LeaderboardStart start = LeaderboardStart::Top, int rowCount = 10) {
        return Await<ScorePage>([&](auto done) { games->LoadScores({"strength", start, rowCount}, done); });
    }

    std::vector<int64_t> TopScores() {
        std::vector<int64_t> scores;
        for (const ScoreRow& row : Page().rows) {
            scores.push_back(row.value);
        }
        return scores;
    }

    // The peer is gone after the return, so a test has to Restart before it uses the client again.
    ScorePage PageFrom(const PeerAnswer& answer) {
        const Peer peer(answer);
        Restart(peer.Url());
        return Page();
    }

    const DataDirectory data{directory / "game"};
    std::optional<service::Server> server;
    NetworkReachability network{NetworkMode::Online};
    CurlWebClient web{network};
    std::unique_ptr<ServiceClient> games;
};

TEST_F(GamesClient, SignInsUnderWayTogetherShareOneAccount) {
    std::vector<SignInStatus> statuses;
    const auto reportOnSignIn = [&](SignInStatus status) {
        statuses.push_back(status);
        // The callbacks report 1, 2 and 3 in turn. One shared account keeps the best, 3; three
        // accounts would show three rows.
        games->ReportScore(std::ssize(statuses), "strength", [](bool /*succeeded*/) {});
    };
    games->SignInSilently(reportOnSignIn);
    games->SignInInteractively(reportOnSignIn);
    games->SignInSilently(reportOnSignIn);
    Settle();

    EXPECT_THAT(statuses, ElementsAre(Success, Success, Success));
    EXPECT_THAT(TopScores(), ElementsAre(3));
}

TEST_F(GamesClient, TheAccountOutlastsARestartAndASpellOffline) {
    SignIn();
    Report(100);
    Restart();
    // The new run has the token on disk but cannot reach the service. It must not drop that token,
    // or the 200 below would stand beside the 100 of the first account.
    network.mode = NetworkMode::Offline;
    EXPECT_EQ(SignIn(), InternalError);
    EXPECT_FALSE(games->IsSignedIn());
    EXPECT_FALSE(Report(150));
    EXPECT_FALSE(Page().isValid);

    network.mode = NetworkMode::Online;
    EXPECT_EQ(SignIn(), Success);
    EXPECT_TRUE(Report(200));
    EXPECT_THAT(TopScores(), ElementsAre(200));
}

TEST_F(GamesClient, ThePlayersOwnRowIsFoundBelowAnothers) {
    SignIn();
    Report(500);
    // Without the data directory's files the token is lost, so the next sign-in makes a second
    // account on the same service.
    std::filesystem::remove_all(data / "");
    std::filesystem::create_directory(data / "");
    Restart();
    SignIn();
    Report(100);

    // A page of one row centred on the player has to skip the 500 and start at rank 2. The
    // expected user is taken from the second row of the top page.
    EXPECT_THAT(Page(LeaderboardStart::PlayerCentered, 1).rows,
                ElementsAre(testing::FieldsAre(2, Page().rows.at(1).userId, 100)));
}

TEST_F(GamesClient, ATokenGoesToNoOtherServiceAndIsKeptForItsOwn) {
    SignIn();
    Report(100);

    const Peer other(Http(201, R"({"userId":"Bean","token":"theirs"})"));
    Restart(other.Url());
    EXPECT_EQ(SignIn(), Success);
    // The request to the other service must not carry the token that the first one issued.
    EXPECT_THAT(other.Requests(), ElementsAre(Not(HasSubstr("Authorization"))));

    Restart();
    SignIn();
    Report(200);
    // The 200 replaced the 100, so the first token survived the other service's answer.
    EXPECT_THAT(TopScores(), ElementsAre(200));
}

TEST_F(GamesClient, AServiceThatNoLongerKnowsTheTokenGetsANewAccount) {
    SignIn();
    // An empty database behind the same URL: the client's token is now unknown there.
    Serve("lost-between-runs.db");
    Restart();
    EXPECT_EQ(SignIn(), Success);
    EXPECT_TRUE(Report(100));

    Serve("lost-during-play.db");
    // The report that meets the refusal is lost, but it leaves the client with a new account, so
    // the next one succeeds without a sign-in by the test.
    EXPECT_FALSE(Report(200));
    EXPECT_TRUE(Report(300));
    Restart();
    SignIn();
    Report(400);
    // Had the new token not reached the disk, the restart would have made another account, and 300
    // would stand below 400.
    EXPECT_THAT(TopScores(), ElementsAre(400));
}

TEST_F(GamesClient, ATokenUnfitForAHeaderIsNoSignIn) {
    // The last token decodes to one with a line break, which would start a header line of its own
    // in a request.
    for (const char* body : {"", "{}", R"({"token":7})", R"({"token":""})", R"({"token":"a\r\nHost: b"})"}) {
        const Peer peer(Http(201, body));
        Restart(peer.Url());
        EXPECT_EQ(SignIn(), InternalError) << body;
        EXPECT_FALSE(games->IsSignedIn());
    }
    // A rejected token must not be saved either, or the next run would send it.
    EXPECT_TRUE(std::filesystem::is_empty(data / ""));
}

TEST_F(GamesClient, AMalformedPageIsInvalid) {
    // The same body is valid with status 200 and not with 500, so the cases below fail for their
    // bodies and not for the setup.
    EXPECT_TRUE(PageFrom(Http(200, R"({"rows":[]})")).isValid);
    EXPECT_FALSE(PageFrom(Http(500, R"({"rows":[]})")).isValid);
    // One bad row spoils the whole page, as does a number that does not fit, such as 1e300. The
    // last body nests 30,000 arrays, which could exhaust the stack of a parser that recurses.
    for (const std::string& body : std::vector<std::string>{
             "",
             "<html></html>",
             "[]",
             R"({"rows":{}})",
             R"({"rows":[7]})",
             R"({"rows":[{"rank":1,"userId":"Bean","value":5},{"rank":2,"value":5}]})",
             R"({"rows":[{"rank":"1","userId":"Bean","value":5}]})",
             R"({"rows":[{"rank":1,"userId":"Bean","value":1e300}]})",
             R"({"rows":)" + std::string(30'000, '[') + std::string(30'000, ']') + "}",
         }) {
        EXPECT_FALSE(PageFrom(Http(200, body)).isValid) << body.substr(0, 100);
    }
}

TEST_F(GamesClient, ARowThatNoLeaderboardCouldHoldMakesThePageInvalid) {
    // Ranks start at 1. 18446744073709551615 is 2^64 - 1 and would turn into -1 as a signed
    // number; 9223372036854775808 is 2^63, one more than int64_t holds. A line break in a user's
    // name could pass for another row.
    for (const std::string& row : std::vector<std::string>{
             R"({"rank":0,"userId":"Bean","value":5})",
             R"({"rank":18446744073709551615,"userId":"Bean","value":5})",
             R"({"rank":1,"userId":"Bean","value":9223372036854775808})",
             R"({"rank":1,"userId":"Bean\n2. Forged","value":5})",
             R"({"rank":1,"userId":")" + std::string(60'000, 'W') + R"(","value":5})",
         }) {
        EXPECT_FALSE(PageFrom(Http(200, R"({"rows":[)" + row + "]}")).isValid) << row.substr(0, 100);
    }
}

}  // namespace
}  // namespace clicker
