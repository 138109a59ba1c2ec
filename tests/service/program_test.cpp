/*
 * Runs the service as a real process and checks what only shows from outside: exit status, output,
 * signals, races between processes, sudden kills and a full disk. Serve starts it on a free port
 * and points the client at the address it prints; Stop signals it and collects the result. Grants
 * run as separate commands on the same database. A test may call Serve again after a stop, and the
 * database then carries over.
 */
#include <sys/resource.h>

#include <future>
#include <list>
#include <vector>

#include "service_fixture.h"
#include "support/process.h"

namespace clicker::service {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

using Words = std::vector<std::string>;

const std::string KEY_VARIABLE = "BOSS_CLICKER_REWARD_KEY";

Words Command(Words arguments) {
    arguments.insert(arguments.begin(), SERVICE_PROGRAM);
    return arguments;
}

// The pattern allows no line break except the one at the end, so a second line of any kind fails.
// The words are used as part of a regular expression.
void ExpectOneError(const ProcessResult& result, const std::string& words) {
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "");
    EXPECT_THAT(result.errors, MatchesRegex("\\[error\\] [^\n]*" + words + "[^\n]*\n"));
}

class ServiceProgram : public testing::Test {
protected:
    void Serve(const Words& launcher = {}) {
        // Port 0 lets the system choose, so runs do not collide; the number is read back from the
        // first line of output.
        Words command = Command({"serve", "--db", database, "--port", "0"});
        // A launcher such as prlimit goes in front and receives the service's own command as its
        // arguments.
        command.insert(command.begin(), launcher.begin(), launcher.end());
        service.emplace(command, withKey);
        // Waiting for this line also ensures that the service is listening before any request is
        // sent. If there is no line, the match below fails.
        const std::string line = service->ReadLine().value_or("");
        ASSERT_THAT(line, MatchesRegex("Listening on http://127\\.0\\.0\\.1:[0-9]+"));
        client = Client(std::stoi(line.substr(line.rfind(':') + 1)));
    }

    ProcessResult Stop(int signal) {
        service->Signal(signal);
        return service->Wait();
    }

    void LimitFileSize(rlim_t bytes) {
        // Only the soft limit is lowered. Leaving the hard one unlimited lets a later call raise
        // it again while the service runs.
        const rlimit limit{.rlim_cur = bytes, .rlim_max = RLIM_INFINITY};
        ASSERT_EQ(prlimit(service->Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    }

    Words GrantCommand(const std::string& coins) const { return Command({"grant", "--db", database, DEVICE, coins}); }

    // Declared before the service and therefore destroyed after it, so the files outlive the
    // process that uses them.
    const TemporaryDirectory directory;
    const std::string database = directory / "service.db";
    ProcessSettings withKey{.environment = {{KEY_VARIABLE, KEY}}};
    std::optional<Process> service;
    Client client{0};
};

TEST_F(ServiceProgram, StopsCleanlyOnASignalHavingLoggedNoRequest) {
    for (const int signal : {SIGTERM, SIGINT}) {
        Serve();
        // This request never ends and its connection stays open, yet the service must still stop.
        const Descriptor stalled = client.Connect("GET /");
        EXPECT_EQ(client.Claim().status, 200);
        EXPECT_EQ(client.Claim("").status, 400);
        EXPECT_EQ(client.Claim(DEVICE, KEY + "?").status, 403);

        const ProcessResult result = Stop(signal);
        EXPECT_EQ(result.status, 0);
        // Serve has already taken the listening line, so nothing at all may follow it, even for
        // the refused claims.
        EXPECT_EQ(result.output + result.errors, "");
    }
}

TEST_F(ServiceProgram, EveryFailureIsOneErrorLine) {
    const Words serve = Command({"serve", "--db", database, "--port", "0"});
    // An unset key and an empty one are both refused, before a service is running on this
    // database.
    ExpectOneError(RunProcess(serve, {.environment = {{KEY_VARIABLE, std::nullopt}}}), KEY_VARIABLE);
    ExpectOneError(RunProcess(serve, {.environment = {{KEY_VARIABLE, ""}}}), KEY_VARIABLE);

    // Runs during the whole table, which is what makes the first entry fail.
    Serve();
    const std::vector<std::pair<Words, std::string>> failures{
        {serve, "already being served"},
        {Command({}), "serve or grant"},
        {Command({"dance"}), "dance"},
        {Command({"serve"}), "--db"},
        {Command({"serve", "--db", database, "--port", "high"}), "--port"},
        {GrantCommand("0"), "coins"},
        {GrantCommand("-5"), "coins"},
        {GrantCommand("1.5"), "COINS"},
        {GrantCommand("2147483648"), "COINS"},
        {Command({"grant", "--db", database, "two\nlines", "5"}), "device identifier"},
        {Command({"grant", "--db", database, DEVICE, "5", "--message", std::string(501, 'a')}), "message"},
        {Command({"grant", "--db", directory.Path(), DEVICE, "5"}), "Cannot use the database"},
    };
    // Numbers that can be read but are not positive name "coins"; those that are no int32_t, like
    // 1.5 or 2147483648, name the argument "COINS". The identifier with a line break must still
    // give a single line of error.
    for (const auto& [command, words] : failures) {
        SCOPED_TRACE(testing::PrintToString(command));
        ExpectOneError(RunProcess(command, withKey), words);
    }
    // None of the failed grants may have left coins behind.
    EXPECT_EQ(client.ClaimCoins(), 0);
}

TEST_F(ServiceProgram, ALongPathOrRangeIsRefusedEvenOnASmallStackAndALongQueryIsNot) {
    const std::string longKey(6000, 'k');
    withKey.environment[KEY_VARIABLE] = longKey;
    // Gives the service a stack of 64 KiB, so handling that goes deeper with the length of the
    // input would run out.
    Serve({"prlimit", "--stack=65536"});

    const std::string digits(8000, '0');
    const std::string post = "POST /v1/players HTTP/1.1\r\n";
    // Besides plain long paths, the Range header comes in odd spellings: mixed case, a tab, an
    // encoded digit, many carriage returns, and behind a bare line feed.
    const std::vector<std::pair<std::string, int>> requests{
        {"GET /v1/leaderboards/" + digits + "/scores HTTP/1.1", 400},
        {"GET /v1/leaderboards/" + digits.substr(0, 104) + "/scores HTTP/1.1", 400},
        {"PUT /v1/leaderboards/" + digits + " HTTP/1.1", 400},
        {post + "Range: bytes=0-" + digits, 416},
        {post + "rAnGe:\t bytes=%30-" + digits, 416},
        {post + "RANGE:bytes=0-1," + std::string(8000, '\r') + "2-3", 416},
        {post + "Skipped\nRange: bytes=" + digits + "-", 416},
    };
    for (const auto& [request, status] : requests) {
        SCOPED_TRACE(request.substr(0, 60));
        ExpectRefusal(client.SendBytes(request + "\r\n\r\n"), status);
    }
    // Each "&" is sent as three characters, so the query holds 384 for the device and 6000 for the
    // key and is still accepted.
    EXPECT_EQ(client.Claim(std::string(128, '&'), longKey).status, 200);
    EXPECT_EQ(client.Submit(client.SignUp(), 1, std::string(64, 'b')), 204);
}

TEST_F(ServiceProgram, GivesHelpAndItsVersion) {
    for (const auto& [option, words] : {std::pair{"--help", "grant"}, {"--version", BOSS_CLICKER_VERSION}}) {
        const ProcessResult result = RunProcess(Command({option}));
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.output, HasSubstr(words));
    }
}

TEST_F(ServiceProgram, GrantsThatRaceWithTheFirstStartAndWithClaimsAreAllPaid) {
    // Started before the service, so any of these processes may be the first to need the database.
    std::list<Process> grants;
    while (grants.size() < 8) {
        grants.emplace_back(GrantCommand("10"));
    }
    Serve();

    int64_t paid = 0;
    for (Process& grant : grants) {
        // A claim empties the balance. Whatever has arrived is counted now, and the claim after
        // the loop collects the rest, for 8 * 10 = 80 in total.
        paid += client.ClaimCoins();
        EXPECT_EQ(grant.Wait().errors, "");
    }
    EXPECT_EQ(paid + client.ClaimCoins(), 80);

    RunProcess(Command({"grant", "--db", database, DEVICE, "5", "--message", "Sorry!"}));
    EXPECT_EQ(client.Claim().body, (nlohmann::json{{"coins", 5}, {"message", "Sorry!"}}));
}

TEST_F(ServiceProgram, WhatWasAcknowledgedSurvivesAKillInTheMiddleOfWriting) {
    Serve();
    const Player player = client.SignUp();
    RunProcess(GrantCommand("1"));
    // Takes the first coin before the kill; if the claim were forgotten, the last check would find
    // 21 and not 20.
    ASSERT_EQ(client.ClaimCoins(), 1);
    // Ensures the player has a row even if the kill comes before any later score is acknowledged.
    ASSERT_EQ(client.Submit(player, 0), 204);
    auto climbing = std::async(std::launch::async, [&] {
        int32_t acknowledged = 0;
        // After the kill a submission gets no reply and returns status 0, which ends the loop.
        while (acknowledged < 10'000 && client.Submit(player, acknowledged + 1) == 204) {
            ++acknowledged;
        }
        return acknowledged;
    });
    // The grant is written while scores keep arriving, and its success must hold after the kill as
    // well.
    EXPECT_EQ(RunProcess(GrantCommand("20")).status, 0);

    EXPECT_EQ(Stop(SIGKILL).status, 128 + SIGKILL);
    // Must come before Serve, which replaces the client that the other thread is still using.
    const int32_t acknowledged = climbing.get();
    Serve();

    // The last score may have been stored just before the kill without its reply getting out,
    // hence one more is allowed.
    EXPECT_THAT(client.From(player).at(0).value, testing::AnyOf(acknowledged, acknowledged + 1));
    EXPECT_EQ(client.ClaimCoins(), 20);
}

TEST_F(ServiceProgram, AFullDiskAcknowledgesNothingAndLosesNothing) {
    Serve();
    const Player player = client.SignUp();
    client.Submit(player, 10);
    RunProcess(GrantCommand("100"));

    // Leaves 1000 bytes beyond the present log, too few for the next write, so the service behaves
    // as on a full disk.
    LimitFileSize(std::filesystem::file_size(database + "-wal") + 1000);
    EXPECT_EQ(client.Submit(player, 20), 500);
    ExpectRefusal(client.Send("POST", "/v1/players"), 500);
    ExpectRefusal(client.Claim(), 500);
    // Reading still works and shows the old score.
    EXPECT_EQ(client.Top(), (Rows{{1, player.userId, 10}}));

    LimitFileSize(RLIM_INFINITY);
    // 15 beats 10 but not 20, so it would not stand at the end if the refused 20 had been kept.
    EXPECT_EQ(client.Submit(player, 15), 204);
    // The failed claim did not use up the coins.
    EXPECT_EQ(client.ClaimCoins(), 100);

    const std::string errors = Stop(SIGKILL).errors;
    // One line for each of the three refused writes; neither the key nor the token may appear in
    // them.
    EXPECT_THAT(errors, MatchesRegex("(\\[error\\] [^\n]*disk[^\n]*\n){3}"));
    EXPECT_THAT(errors, Not(testing::AnyOf(HasSubstr("s3cret"), HasSubstr(player.token))));
    Serve();
    EXPECT_EQ(client.Top(), (Rows{{1, player.userId, 15}}));
}

TEST_F(ServiceProgram, AFullDiskLeavesNoHalfMadeDatabase) {
    Words command = GrantCommand("5");
    // The limit is too small for a new database, so creating it fails partway and everything begun
    // must be removed again.
    command.insert(command.begin(), {"prlimit", "--fsize=6000"});

    ExpectOneError(RunProcess(command), "disk");
    EXPECT_TRUE(std::filesystem::is_empty(directory.Path()));
}

}  // namespace
}  // namespace clicker::service
