/*
 * Checks that the server survives bad input, stalled clients, rapid restarts and unusable
 * settings. The tests send raw bytes or hold connections open, and some build a second server
 * beside or after the fixture's own. Most finish with an ordinary claim, whose status 200 shows
 * that a server is still working.
 */
#include <fmt/core.h>

#include <utility>
#include <vector>

#include "service_fixture.h"

namespace clicker::service {
namespace {

using Serving = ServiceFixture;

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    while (times-- > 0) {
        repeated += text;
    }
    return repeated;
}

TEST_F(Serving, HostileRequestsGetAnErrorInJson) {
    const std::string post = "POST /v1/players HTTP/1.1\r\n";
    // Pairs raw bytes with the status expected for them. The request with the long path never ends
    // its line, and the repeated headers alone come to 1.5 million bytes.
    const std::vector<std::pair<std::string, int>> requests{
        {"\x16\x03\x01 nonsense\r\n\r\n", 400},
        {"GET /nowhere HTTP/1.1\r\n\r\n", 404},
        {"DELETE /v1/players/me HTTP/1.1\r\n\r\n", 404},
        {"GET /" + std::string(1'000'000, 'a'), 414},
        {post + Repeated("Header: value\r\n", 100'000) + "\r\n", 400},
        {post + "Transfer-Encoding: chunked\r\n\r\n" + Repeated("4\r\nabcd\r\n", 100'000) + "0\r\n\r\n", 400},
        {post + "Range: bytes=" + Repeated("-,", 4000) + "x\r\n\r\n", 416},
    };
    for (const auto& [request, status] : requests) {
        // Some requests exceed a megabyte, so a failure shows only their first 60 bytes.
        SCOPED_TRACE(request.substr(0, 60));
        ExpectRefusal(client.SendBytes(request), status);
    }

    // httplib throws while it words its own refusal of this one.
    client.SendBytes(post + "Range: bytes=900-999,5-1\r\n\r\n");
    // The reply to the request above is not examined; what counts is that the exception did not
    // take the server down.
    EXPECT_EQ(client.Claim().status, 200);
}

TEST_F(Serving, StalledClientsHoldUpNeitherOthersNorTheStop) {
    // The three clients stall at different stages: before sending anything, after one of nine
    // promised body bytes, and after a complete request on a connection kept open.
    const Descriptor silent = client.Connect("");
    const Descriptor halfway = client.Connect("POST /v1/players HTTP/1.1\r\nContent-Length: 9\r\n\r\n{");
    const Descriptor lingering = client.Connect("GET /v1/players/me HTTP/1.1\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_EQ(client.Claim().status, 200);

    // The port has to be read before the server is destroyed.
    const int port = server->Port();
    server.reset();

    // Reusing the same port and database succeeds only if the stopped server has let go of both.
    EXPECT_NO_THROW(Server({.database = database, .port = port, .rewardKey = KEY}, log));
}

TEST_F(Serving, AServerCanStopTheMomentItHasStarted) {
    for (int round = 0; round < 100; ++round) {
        Restart();
    }
    EXPECT_EQ(client.Claim().status, 200);
}

TEST_F(Serving, UnusableSettingsAreExplainedAndTheFirstServerServesOn) {
    // A database that nobody serves, so that in the cases using it the port or the key is the only
    // thing to complain about.
    const auto other = directory / "other.db";
    // A second name for the served file, which shows that the check for a database in use sees
    // through links.
    std::filesystem::create_symlink(database, directory / "link.db");
    const std::vector<std::pair<ServerSettings, std::string>> cases{
        {{.database = database, .rewardKey = KEY}, "already being served"},
        {{.database = directory / "link.db", .rewardKey = KEY}, "already being served"},
        {{.database = other, .port = server->Port(), .rewardKey = KEY}, fmt::format("port {}", server->Port())},
        {{.database = other, .port = 65536, .rewardKey = KEY}, "no such port"},
        {{.database = other}, "reward key"},
        {{.database = directory / "missing/service.db", .rewardKey = KEY}, "missing/service.db"},
        {{.rewardKey = KEY}, "database file"},
    };
    for (const auto& unusable : cases) {
        EXPECT_THAT([&] { Server(unusable.first, log); }, FailsWith(unusable.second));
    }
    EXPECT_EQ(client.Claim().status, 200);
}

}  // namespace
}  // namespace clicker::service
