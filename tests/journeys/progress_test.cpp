// Starting, energy, the connection, and what lasts from one run to the next.
#include "journey.h"

namespace clicker {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

using Progress = Journey;

// One attack beats the first boss. The script ends with the result still on screen, so a test that
// goes on has to tap OkayButton first.
const std::string WIN_FIRST_BATTLE = CLOSE_GIFTS + "tap PlayButton\ntap \"BossPanel (1)\"\ntap FartButton\n";

// The visit's locale is en_US, so the Russian text here does not depend on the player's locale.
TEST_F(Progress, ANewPlayerStartsInTheRussianMenu) {
    Play(R"(expect-scene MainMenu
            expect PlayButton ИГРАТЬ
            expect StrengthText 100
            expect EnergyText 100
            expect CoinsText 0
            expect-hidden EnergyTimerText
            expect-hidden NoEnergyPanel
            expect-hidden NoInternetPanel
            expect-hidden Notice
            expect-shown DailyPanel
            settle
            expect-hidden RewardPopup)");
}

TEST_F(Progress, EnergyComesBackWhileRunningPausedAndClosed) {
    Store({{"PlayerEnergy", 50}});
    // One energy comes back each minute. After 59.5 seconds the half second left shows as 1s, one
    // second later 50 becomes 51, and a pause of 600 seconds adds 10. The next run starts 20 and a
    // half minutes after this one ended, which adds 20 and makes 81.
    Play(R"(expect EnergyTimerText 60s
            wait 59.5
            expect EnergyTimerText 1s
            expect EnergyText 50
            wait 1
            expect EnergyText 51
            pause 600
            expect EnergyText 61)");
    // That run ended at 12:11, and its pause is not counted a second time.
    Play("expect EnergyText 81", {.now = "2026-01-31T12:31:30Z"});
    // A clock set back to the day before neither gives nor takes energy.
    Play("expect EnergyText 81", {.now = "2026-01-30T12:00:00Z"});
    // Eleven months would bring far more than the missing 19, but recovery stops at 100 and the
    // timer goes away.
    Play("expect EnergyText 100\nexpect-hidden EnergyTimerText", {.now = "2027-01-01T00:00:00Z"});
}

TEST_F(Progress, DaylightSavingNeitherGivesNorTakesEnergy) {
    // Clocks in this zone go from 02:00 to 03:00 at 01:00 UTC on this day. The two runs are 10 and
    // a half real minutes apart but 70 and a half by local time, so 10 energy is right and 70
    // would be wrong.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    Store({{"PlayerEnergy", 0}});
    Play("", {.now = "2026-03-29T00:55:00Z"});
    Play("expect EnergyText 10", {.now = "2026-03-29T01:05:30Z"});
}

TEST_F(Progress, GoingOfflineFreezesTheGameUntilTheConnectionIsBack) {
    Play(Script("offline"));
}

TEST_F(Progress, AGameStartedOfflineWaitsForTheConnection) {
    // Try and not Play, since starting offline logs a warning; the regex below allows exactly that
    // one line. The first tap on the gift must do nothing, and the same tap pays once the
    // connection is back.
    const ProcessResult result = Try(R"(expect-shown NoInternetPanel
                                        tap DayButton0
                                        expect CoinsText 0
                                        network online
                                        wait 0.02
                                        tap DayButton0
                                        expect CoinsText 5)",
                                     {.network = "offline"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.errors, MatchesRegex("[^\n]*no network connection\n"));
}

TEST_F(Progress, AVictorySurvivesBothAQuitAndAKill) {
    for (const std::string ending : {"", "kill"}) {
        // Each ending gets a data directory of its own, or the second round would begin with the
        // first one's victory.
        const Visit visit{.data = "data" + ending};
        Play(WIN_FIRST_BATTLE + ending, visit);
        Play(CLOSE_GIFTS + R"-(expect StrengthText 125
                              expect EnergyText 99
                              tap PlayButton
                              tap "BossPanel (2)"
                              expect BossHealthText 500/500
                              expect FartCountText 0)-",
             visit);
    }
}

TEST_F(Progress, TheMenuTellsOnceOfADamagedSave) {
    const auto playOnDamagedSave = [this](const std::string& script) {
        Overwrite(options.dataDirectory / "preferences.db", Repeated(100, "no database "));
        const ProcessResult result = Try("expect-shown Notice\nprint NoticeText\n" + script);
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.errors, MatchesRegex("\\[error\\] [^\n]*is damaged[^\n]*\n"));
        return result.output;
    };
    // No game has opened this save yet, so there is no good copy to return to: the 7 coins are
    // lost and the notice tells of a new game.
    Store({{"Coins", 7}});
    EXPECT_THAT(playOnDamagedSave("expect CoinsText 0\ntap DayButton0"), HasSubstr("Начата новая игра"));
    // This run opens the new save whole, which refreshes the copy. The second damage below can
    // therefore be mended with the 5 coins kept.
    Play("expect-hidden Notice\nexpect CoinsText 5");
    EXPECT_THAT(playOnDamagedSave("expect CoinsText 5\ntap PlayButton\ntap BackButton\nexpect-hidden Notice"),
                HasSubstr("последняя целая копия"));
}

TEST_F(Progress, AFirstEveningOutlivesTheDamageOrLossOfTheSave) {
    for (const std::string mishap : {"damaged", "missing"}) {
        const Visit visit{.data = mishap};
        // Both gifts are claimed in the very first run, and no later one opens the save whole. The
        // 10 coins expected below show that the copy is already up to date when that run ends.
        Play("tap DayButton0\ntap DayButton1", visit);
        const std::filesystem::path save = directory / mishap / "preferences.db";
        remove(save);
        if (mishap == "damaged") {
            Overwrite(save, "no database");
        }
        const ProcessResult result = Try("expect CoinsText 10\nexpect-shown Notice\nprint NoticeText", visit);
        EXPECT_THAT(result.output, HasSubstr("последняя целая копия"));
        EXPECT_THAT(result.errors, MatchesRegex("\\[error\\] [^\n]*is " + mishap + "[^\n]*\n"));
    }
}

TEST_F(Progress, DeveloperCommandsAreThereOnlyWhenAskedFor) {
    for (const std::string name :
         {"DeveloperButton", "Add100CoinsButton", "DebugCoinsButton", "AdvertRewardButton", "ResetProgressButton"}) {
        // A hidden button would satisfy expect-hidden, so the error shows that the button is not
        // in the scene at all.
        ExpectOneError(Try("expect-hidden " + name), "has no " + name);
    }
    const Visit developer{.options = {"--dev"}};
    const std::string deviceId = Play(WIN_FIRST_BATTLE + "tap OkayButton\ntap BackButton\n" + CLOSE_GIFTS + R"(
        print DeviceIdText
        tap DeveloperButton
        tap Add100CoinsButton
        expect CoinsText 100
        tap DebugCoinsButton
        expect CoinsText 150
        tap AdvertRewardButton
        expect CoinsText 160
        tap ResetProgressButton
        expect CoinsText 0
        tap DeveloperPanel/CloseButton
        expect-hidden DeveloperPanel)",
                                      developer);
    // Without developer mode, the reset still holds in a new run: the strength of 125 from the won
    // battle is back at 100. The device ID is the one thing here that outlives the reset.
    EXPECT_EQ(Play("expect StrengthText 100\nexpect CoinsText 0\nprint DeviceIdText"), deviceId);
}

}  // namespace
}  // namespace clicker
