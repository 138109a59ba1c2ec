/*
 * Checks over HTTP that coins granted to a device are paid out by one claim and not again. Each
 * test puts grants into the fixture's database, claims them through the client and compares the
 * coins and messages in the replies. Where a request is refused or abandoned, a later good claim
 * proves that the grant was still there to be paid.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/socket.h>

#include <future>
#include <latch>
#include <limits>
#include <thread>
#include <vector>

#include "service/grants.h"
#include "service_fixture.h"

namespace clicker::service {
namespace {

using nlohmann::json;
using Rewards = ServiceFixture;

// The escapes stand for a space and the signs &, =, +, / and ?, which would split or alter the
// query if the key were sent as it is.
const std::string CLAIM = "/reward?key=s3cret%20%26key%3D%2B%2F%3F&userID=" + DEVICE;

TEST_F(Rewards, AGrantIsPaidOnceAndOnlyToItsDevice) {
    const std::string oddDevice = "телефон 1&x='; DROP TABLE grants;--";
    Grant(database, oddDevice, 250, "Спасибо, \"friend\"");
    const json nothing{{"coins", 0}, {"message", ""}};

    EXPECT_EQ(client.Claim(DEVICE).body, nothing);
    EXPECT_EQ(client.Claim("' OR ''='").body, nothing);
    const Answer paid = client.Claim(oddDevice);
    EXPECT_EQ(paid.status, 200);
    EXPECT_EQ(paid.body, (json{{"coins", 250}, {"message", "Спасибо, \"friend\""}}));
    EXPECT_EQ(client.Claim(oddDevice).body, nothing);
}

TEST_F(Rewards, GrantsAddUpAsFarAs32BitsAllowAndTheRestWait) {
    constexpr int32_t MOST = std::numeric_limits<int32_t>::max();
    Grant(database, DEVICE, 10, "first");
    Grant(database, "another device", 7);
    Grant(database, DEVICE, 20);
    Grant(database, DEVICE, MOST - 30, "third");
    Grant(database, DEVICE, 1);
    Grant(database, DEVICE, MOST);
    Grant(database, DEVICE, 2);

    // 10 + 20 + (MOST - 30) is exactly MOST, so the grant of 1 has to wait. The grant of 20 has no
    // message and adds no empty line between the other two.
    EXPECT_EQ(client.Claim().body, (json{{"coins", MOST}, {"message", "first\nthird"}}));
    // Grants stay in order: 1 is paid alone because 1 + MOST would overflow, then MOST alone
    // because of the 2 behind it, then 2, then nothing.
    for (const int32_t coins : {1, MOST, 2, 0}) {
        EXPECT_EQ(client.ClaimCoins(), coins);
    }
    EXPECT_EQ(client.ClaimCoins("another device"), 7);
}

TEST_F(Rewards, AGrantAskedForBy32RequestsAtOnceIsPaidOnce) {
    Grant(database, DEVICE, 100);
    std::vector<std::future<int64_t>> claims(32);
    std::latch start(std::ssize(claims));
    for (auto& claim : claims) {
        // Each claim needs a thread of its own: a deferred one would run inside get() and wait at
        // the latch for others that had not begun.
        claim = std::async(std::launch::async, [&] {
            start.arrive_and_wait();
            return client.ClaimCoins();
        });
    }

    int64_t paid = 0;
    for (auto& claim : claims) {
        // The sum exposes both a double payment, as 200 or more, and a lost one, as 0.
        paid += claim.get();
    }
    EXPECT_EQ(paid, 100);
}

TEST_F(Rewards, ARefusedRequestSpendsNothing) {
    Grant(database, DEVICE, 100);

    // The near misses are an empty key, one character too few, one too many, and a trailing NUL
    // that a C string comparison would overlook.
    for (const std::string& key : {std::string(), KEY.substr(0, KEY.size() - 1), KEY + "x", KEY + '\0'}) {
        ExpectRefusal(client.Claim(DEVICE, key), 403);
    }
    ExpectRefusal(client.Send("GET", "/reward?userID=" + DEVICE), 403);
    for (const std::string& device : {std::string(), std::string(129, 'a'), DEVICE + '\0', DEVICE + "\xFF"}) {
        ExpectRefusal(client.Claim(device), 400);
    }

    EXPECT_EQ(client.ClaimCoins(), 100);
}

TEST_F(Rewards, AGrantIsNeverSpentOnAReplyThatLeavesItOut) {
    Grant(database, DEVICE, 100);

    // A reply to HEAD carries no body, so paying here would lose the coins unseen.
    EXPECT_EQ(client.Send("HEAD", CLAIM).status, 405);
    // Honouring the range would send two bytes of the JSON and cut the coins out, so the whole
    // body with status 200 is expected.
    const Answer answer = client.SendBytes("GET " + CLAIM + " HTTP/1.1\r\nRange: bytes=0-1\r\n\r\n");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body.at("coins"), 100);
}

TEST_F(Rewards, AClientThatHasClosedOrResetItsConnectionClaimsNothing) {
    // Lingering for zero seconds makes closing the socket send a reset; without it the connection
    // closes in the ordinary way.
    for (const linger ending : {linger{.l_onoff = 0}, linger{.l_onoff = 1, .l_linger = 0}}) {
        SCOPED_TRACE(ending.l_onoff != 0 ? "reset" : "closed");
        Grant(database, DEVICE, 50);
        {
            // Another writer keeps the claim waiting until its client has gone.
            SQLite::Database writer(database, SQLite::OPEN_READWRITE);
            // Takes SQLite's write lock at once. The writer is declared before the client's
            // connection and so is destroyed after it, which keeps the lock held until the client
            // has gone.
            writer.exec("BEGIN IMMEDIATE");
            const Descriptor impatient = client.Connect("GET " + CLAIM + " HTTP/1.1\r\n\r\n");
            setsockopt(impatient.Number(), SOL_SOCKET, SO_LINGER, &ending, sizeof ending);
            std::this_thread::sleep_for(std::chrono::milliseconds{100});
        }
        Restart();  // Sees the abandoned request to its end.
        // This also empties the account, so the second round starts with its own 50 only.
        EXPECT_EQ(client.ClaimCoins(), 50);
    }
}

}  // namespace
}  // namespace clicker::service
