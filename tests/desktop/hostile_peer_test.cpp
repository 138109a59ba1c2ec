// The whole game against a reward endpoint or a games service that misbehaves.
#include "helpers.h"
#include "peer.h"
#include "playtest/player.h"

namespace clicker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Runs a whole game with the options below, which tests change before they start a player. The log
// goes to DeviceTest, so a test can check what was complained of and what was left out.
class HostilePeer : public DeviceTest {
protected:
    Player Start() const { return {options, {}, log}; }

    std::string CoinsAfterAsking(const std::string& rewardUrl) {
        options.rewardUrl = rewardUrl;
        Player player = Start();
        player.Settle();
        std::string coins = player.TextOf("CoinsText");
        // The popup has to agree with the balance: shown when coins were credited, absent when
        // there are none.
        EXPECT_EQ(player.IsShown("RewardPopup"), coins != "0");
        player.Quit();
        return coins;
    }

    // The key mixes reserved characters, a space and a letter outside ASCII, so that sending it
    // unescaped would break the query.
    Options options{.dataDirectory = directory.Path(),
                    .serviceUrl = REFUSING_URL,
                    .rewardKey = "Sesame &=/+ю",
                    .network = NetworkMode::Online};
};

TEST_F(HostilePeer, TheEndpointGetsTheEscapedQueryAndAGoodAnswerIsCredited) {
    // The line break at the end is not part of the identifier and must not appear in the query.
    // The space in the key is sent as +, and ю as its two UTF-8 bytes, %d1%8e.
    WriteFile(directory / "device-id", "a&b=c#d%e?(*)~\n");
    const Peer peer(Http(200, R"({"coins":7,"message":"{0}"})"));

    EXPECT_EQ(CoinsAfterAsking(peer.Url() + "/pay"), "7");
    EXPECT_THAT(
        peer.Requests(),
        ElementsAre(StartsWith("GET /pay?userID=a%26b%3dc%23d%25e%3f(*)~&key=Sesame+%26%3d%2f%2b%d1%8e HTTP/")));
}

TEST_F(HostilePeer, ABadAnswerCreditsNothingAndSaysSo) {
    const std::string failed = "[error] Ошибка запроса";
    const std::string malformed = "[error] Неверный JSON";
    const std::string grant = R"({"coins":7})";
    EXPECT_EQ(CoinsAfterAsking(REFUSING_URL), "0");
    EXPECT_THAT(TakeLog(), HasSubstr(failed));

    // The first complaint is for answers that fail as HTTP, even when a good grant is in the body,
    // as with status 500 or 99 promised bytes of which 11 come. The second is for complete answers
    // whose body is no valid grant. 4294967303 is 2^32 + 7, which would pass for 7 if cut to 32
    // bits, and the 30000 nested brackets would exhaust the stack of a parser that recurses
    // without a limit.
    for (const auto& [answer, complaint] : std::vector<std::pair<PeerAnswer, std::string>>{
             {Http(500, grant), failed},
             {{"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n" + grant}, failed},
             {{"HTTP/1.1 200 OK\r\n\r\n" + grant, 100}, failed},
             {Http(200, ""), malformed},
             {Http(200, "<html>Sign in to this network</html>"), malformed},
             {Http(200, R"({"coins":)" + std::string(30'000, '[') + std::string(30'000, ']') + "}"), malformed},
             {Http(200, R"({"coins":"7"})"), malformed},
             {Http(200, R"({"coins":7.5})"), malformed},
             {Http(200, R"({"coins":4294967303})"), malformed},
             {Http(200, R"({"coins":1e999})"), malformed},
         }) {
        SCOPED_TRACE(answer.bytes.substr(0, 100));
        const Peer peer(answer);
        EXPECT_EQ(CoinsAfterAsking(peer.Url()), "0");
        // TakeLog also empties the log, so each complaint belongs to its own answer.
        EXPECT_THAT(TakeLog(), HasSubstr(complaint));
    }
}

TEST_F(HostilePeer, TheGamePlaysOnAndQuitsWhileRequestsHang) {
    const Peer peer(PeerAnswer{.hangs = true});
    options.serviceUrl = peer.Url();
    {
        Player player = Start();
        // Frames are run until both requests have reached the peer, so the taps below happen while
        // they hang.
        while (peer.Requests().size() < 2) {  // The reward check and the sign-in.
            player.RunFrame();
        }
        player.Tap("DailyPanel/CloseButton");
        player.Tap("PlayButton");
        EXPECT_EQ(player.GetWorld().SceneName(), "BossSelection");
        player.Quit();
    }
    // Quitting must abandon the requests: had it waited for them to run out of time, the log would
    // say so.
    EXPECT_THAT(TakeLog(), Not(HasSubstr("Timeout")));
}

TEST_F(HostilePeer, SecretsThatThePeerEchoesStayOutOfTheLog) {
    for (const int status : {200, 500}) {
        const Peer peer([status](const std::string& request) {
            const bool isSignUp = request.starts_with("POST");
            // Signing up succeeds, so that the game has a token to send. Any other request gets
            // its own text back, key and token included, once as a success and once as a failure.
            return isSignUp ? Http(201, R"({"userId":"Bean","token":"T0ken"})") : Http(status, request);
        });
        options.serviceUrl = peer.Url();
        // A directory for each round, so that the second one signs up anew and does not reuse the
        // first token.
        options.dataDirectory = directory / std::to_string(status);
        Player player = Start();
        player.Settle();
        player.Tap("DailyPanel/CloseButton");
        player.Tap("LeaderboardButton");
        player.Settle();

        // Both secrets must have reached the peer, or their absence from the log would prove
        // nothing.
        EXPECT_THAT(peer.Requests(), AllOf(Contains(HasSubstr("Sesame")), Contains(HasSubstr("T0ken"))));
        EXPECT_THAT(TakeLog(), AllOf(HasSubstr("[error]"), Not(HasSubstr("Sesame")), Not(HasSubstr("T0ken"))));
    }
}

TEST_F(HostilePeer, TheBuiltInServicesKeyIsNotSentToAnotherEndpoint) {
    const Peer peer(Http(200, "{}"));
    options.serviceUrl = options.rewardKey = "";
    CoinsAfterAsking(peer.Url());
    // The space right after "key=" shows that the value is empty, and ElementsAre that this was
    // the only request.
    EXPECT_THAT(peer.Requests(), ElementsAre(HasSubstr("&key= HTTP/")));
}

}  // namespace
}  // namespace clicker
