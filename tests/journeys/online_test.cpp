// The game against the real service: grants, signing in and the leaderboard.
#include "journey.h"

namespace clicker {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

constexpr auto KEY_VARIABLE = "BOSS_CLICKER_REWARD_KEY";
// A space, &, =, +, / and a letter beyond ASCII would all be changed by a URL or form that did not
// escape them, and the key would then no longer match.
constexpr auto KEY = "sesame &=+/ü";

// The first report waits for the sign-in, and then for the next round of five seconds.
const std::string OPEN_LEADERBOARD = CLOSE_GIFTS + "settle\nwait 5.1\nsettle\ntap LeaderboardButton\nsettle\n";

class Online : public Journey {
protected:
    // Writes straight into a service database through the service program, so no running service
    // is needed. The ID may be the raw output of a print command: it is cut at the first line end,
    // and one without a line end is kept whole.
    void Grant(const std::filesystem::path& database, std::string deviceId, int coins) {
        deviceId = deviceId.substr(0, deviceId.find('\n'));
        const ProcessResult result =
            RunProcess({SERVICE_PROGRAM, "grant", "--db", database, deviceId, std::to_string(coins)});
        EXPECT_EQ(result.status, 0) << result.errors;
    }

    // Returns the option that leads a game to it.
    std::string Serve() {
        // Set before the service starts, and left set, so that the service and the games started
        // later inherit the same key.
        setenv(KEY_VARIABLE, KEY, 1);
        // Port 0 lets the system choose a free port, so the address is known only from the first
        // line that the service prints. Reading that line also waits until the service is up.
        service.emplace(Words{SERVICE_PROGRAM, "serve", "--db", sharedDatabase, "--port", "0"});
        const std::string line = service->ReadLine().value_or("");
        return "--service-url=" + line.substr(line.find("http"));
    }

    // This is where a game without a service URL keeps its own service's data. The shared database
    // lies outside the data directories, so that games with different ones can meet on it.
    const std::filesystem::path builtInDatabase = options.dataDirectory / "service.db";
    const std::filesystem::path sharedDatabase = directory / "shared.db";
    std::optional<Process> service;
};

TEST_F(Online, AGrantShowsItsPopupAndIsPaidOnce) {
    // The first run creates the database and the device ID that the grant needs, so the coins can
    // arrive only in the second run.
    Grant(builtInDatabase, Play("print DeviceIdText"), 70);
    Play(R"(settle
            expect-shown RewardPopup
            expect RewardAmountText 70
            expect CoinsText 70
            tap RewardPopup/CloseButton
            expect-hidden RewardPopup
            kill)");
    // The run before was killed after paying, so this one shows that both the coins and the record
    // of the payment were already stored.
    Play("settle\nexpect-hidden RewardPopup\nexpect CoinsText 70");
}

TEST_F(Online, AGrantIsPaidThoughTheMenuIsLeftBeforeTheReply) {
    const Visit visit{.options = {Serve()}};
    Grant(sharedDatabase, Play("settle\nprint DeviceIdText", visit), 70);

    // A stopped service takes the request but cannot answer until the menu is gone.
    service->Signal(SIGSTOP);
    Process game(PlaytestCommand(visit), {.input = CLOSE_GIFTS + R"(tap PlayButton
                                                                    print CoinsText
                                                                    settle
                                                                    expect-scene BossSelection
                                                                    expect CoinsText 70
                                                                    tap BackButton
                                                                    settle
                                                                    expect-hidden RewardPopup
                                                                    expect CoinsText 70)"});
    // The 0 is printed after PlayButton was tapped, while the service still stands. Waiting for it
    // proves that no reply came before the menu was left; only then may the service go on, and the
    // game's settle needs it to.
    EXPECT_EQ(game.ReadLine(), "0");
    service->Signal(SIGCONT);
    const ProcessResult result = game.Wait();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");
}

TEST_F(Online, TwoGamesOnOneServiceSeeEachOtherInOrder) {
    const std::string url = Serve();
    const Visit weaker{.data = "weaker", .options = {url}};
    const Visit stronger{.data = "stronger", .options = {url}};
    Store({{"PlayerStrength", 1000}}, weaker.data);
    Store({{"PlayerStrength", 1010}}, stronger.data);

    // Takes the name out of a row: "2. Ann - 1,000" loses its first three characters and
    // everything from " - " on, which leaves "Ann". The rank must have a single digit.
    const auto nameIn = [](const std::string& row) { return row.substr(3, row.find(" - ") - 3); };
    // These two visits also put both players on the board, so that the comparisons below find two
    // filled rows.
    const std::string first = nameIn(Play(OPEN_LEADERBOARD + "print PlayerRankText", weaker));
    const std::string second = nameIn(Play(OPEN_LEADERBOARD + "print PlayerRankText", stronger));
    EXPECT_NE(first, second);

    const std::string readBoard =
        OPEN_LEADERBOARD + "print TopRow1\nprint TopRow2\nprint TopRow3\nprint PlayerRankText";
    // In the format, {0} is the weaker player and {1} the stronger. The last line is the player's
    // own rank, which repeats row 2 here.
    EXPECT_EQ(Play(readBoard, weaker),
              fmt::format("1. {1} - 1,010\n2. {0} - 1,000\n3. -\n2. {0} - 1,000\n", first, second));
    // One won battle adds 25, which takes the weaker player from 1,000 to 1,025 and past 1,010.
    // Opening the leaderboard afterwards gives the game time to report the new strength before it
    // ends. The gifts are closed a second time because the menu opens on them again.
    Play(CLOSE_GIFTS + "tap PlayButton\ntap \"BossPanel (1)\"\ntap FartButton\ntap OkayButton\ntap BackButton\n" +
             OPEN_LEADERBOARD,
         weaker);
    EXPECT_EQ(Play(readBoard, stronger),
              fmt::format("1. {0} - 1,025\n2. {1} - 1,010\n3. -\n2. {1} - 1,010\n", first, second));
}

TEST_F(Online, TheBuiltInServiceKnowsThePlayerFromRunToRun) {
    const std::string script = OPEN_LEADERBOARD + R"(print PlayerRankText
                                                     expect TopRow2 "2. -"
                                                     tap SignInButton
                                                     settle
                                                     expect-shown Notice
                                                     expect NoticeText "Вход выполнен")";
    const std::string row = Play(script);
    EXPECT_THAT(row, MatchesRegex("1\\. .+ - 100\n"));
    // The same name on an otherwise empty board shows that the second run was not entered as
    // another player.
    EXPECT_EQ(Play(script), row);
}

TEST_F(Online, AWrongKeyPaysNothingAndIsNeverLogged) {
    const Visit visit{.options = {Serve(), "--log-level=info"}};
    // Try and not Play, because logging at the info level fills the error output, which Play
    // expects to be empty.
    Grant(sharedDatabase, Try("settle\nprint DeviceIdText", visit).output, 70);
    // The running service keeps the key it started with; only the game started next gets this one.
    // Both keys begin with the same word, so looking for that word in the log finds either.
    setenv(KEY_VARIABLE, "sesame-wrong", 1);
    const ProcessResult result = Try("settle\nexpect CoinsText 0", visit);
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.errors, AllOf(HasSubstr("403"), Not(HasSubstr("sesame"))));
}

TEST_F(Online, TheGamePlaysOnWhenTheBuiltInServiceCannotStart) {
    // A directory in the place of the database file keeps the service from opening it.
    create_directories(builtInDatabase);
    const ProcessResult result = Try(OPEN_LEADERBOARD + R"-(expect PlayerRankText "No Authorization GamesService..."
                                                            tap SignInButton
                                                            settle
                                                            expect NoticeText "Не удалось войти. Попробуй позже."
                                                            tap LeaderboardPanel/CloseButton
                                                            tap PlayButton
                                                            tap "BossPanel (1)"
                                                            tap FartButton
                                                            expect StrengthText 125)-");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.errors, testing::StartsWith("[error] The built-in service cannot start"));
}

}  // namespace
}  // namespace clicker
