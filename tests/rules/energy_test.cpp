/*
 * Checks how energy refills while frames run and while the game is closed. The fixture stores an
 * energy and launches the menu. Its second helper also quits, moves the clock and launches again,
 * so the gain comes from the stored exit time. Each helper call replaces the stored values, so
 * several cases can follow one another in one test.
 */
#include "game_fixture.h"

namespace clicker {
namespace {

using namespace std::chrono;

class EnergyTest : public GameTest {
protected:
    void LaunchWithEnergy(int32_t energy) {
        storage.values = {{"PlayerEnergy", energy}};
        Launch("Menu");
    }

    int32_t EnergyAfterBeingClosed(int32_t energy, Ticks span) {
        LaunchWithEnergy(energy);
        world->Quit();
        clock.Jump(span);
        Launch("Menu");
        return Game().playerEnergy;
    }
};

TEST_F(EnergyTest, APointComesEveryMinuteOfRealTimeAndTheCountdownHidesWhenFull) {
    LaunchWithEnergy(99);
    world->time.timeScale = 0;
    EXPECT_TRUE(IsShown("EnergyTimerText"));
    EXPECT_EQ(Text("EnergyTimerText"), "60s");
    Frame(59.5s);
    // Half a second is left and shows rounded up as 1s; the countdown carries on through the
    // change of scene.
    Load("BossSelection");
    EXPECT_EQ(Text("EnergyTimerText"), "1s");
    EXPECT_EQ(Text("EnergyText"), "99");

    Frame(0.6s);
    EXPECT_EQ(Text("EnergyTimerText"), "0s");
    EXPECT_EQ(storage.Int("PlayerEnergy"), 100);
    Frame();
    EXPECT_FALSE(IsShown("EnergyTimerText"));
}

TEST_F(EnergyTest, ALongFrameKeepsItsRemainderButNothingIsSavedUpWhileFull) {
    LaunchWithEnergy(50);
    // 130 s is two points and 10 s over, so 50 becomes 52 and the countdown stands at 60 - 10 =
    // 50.
    Frame(130s);
    Frame(0s);
    EXPECT_EQ(Text("EnergyText"), "52");
    EXPECT_EQ(Text("EnergyTimerText"), "50s");

    // Ten hours are worth 600 points where only 48 are missing. The surplus is dropped, so after
    // spending 10 the countdown starts from a full minute.
    Frame(10h);
    Frame();
    Game().ChangeEnergy(-10);
    Frame(0s);
    EXPECT_EQ(Text("EnergyText"), "90");
    EXPECT_EQ(Text("EnergyTimerText"), "60s");
}

TEST_F(EnergyTest, TheTimeAwayGivesAPointForEachWholeMinuteUpToTheMaximum) {
    EXPECT_EQ(EnergyAfterBeingClosed(0, 59s), 0);
    EXPECT_EQ(EnergyAfterBeingClosed(0, 10min + 59s), 10);
    EXPECT_EQ(EnergyAfterBeingClosed(95, 10min), 100);
    EXPECT_EQ(EnergyAfterBeingClosed(120, 10min), 120);
    EXPECT_EQ(EnergyAfterBeingClosed(50, -10min), 50);
    // The minutes pass through single precision.
    EXPECT_EQ(EnergyAfterBeingClosed(0, 60min - 600us), 59);
    // Near 60 a float moves in steps of 2^-18 minutes, about 229 us: 50 us short rounds up to 60,
    // while 600 us short stays below it.
    EXPECT_EQ(EnergyAfterBeingClosed(0, 60min - 50us), 60);
}

TEST_F(EnergyTest, ExtremeSpansAndEnergiesSaturate) {
    // The distance from INT32_MIN up to 100 does not fit in int32_t, yet the ten points must still
    // be added exactly.
    EXPECT_EQ(EnergyAfterBeingClosed(INT32_MIN, 10min), INT32_MIN + 10);
    Frame(1min);
    EXPECT_EQ(Game().playerEnergy, INT32_MIN + 11);
    // About 3.7 billion minutes, more than int32_t can count.
    EXPECT_EQ(EnergyAfterBeingClosed(0, years{7000}), 100);
}

TEST_F(EnergyTest, DaylightSavingNeitherGivesNorTakesAnHour) {
    const ScopedTimeZone zone(ScopedTimeZone::CENTRAL_EUROPE);
    for (const sys_days day : {sys_days{March / 29 / 2026}, sys_days{October / 25 / 2026}}) {
        // Starts at 00:50 UTC, ten minutes before the change. Local time then goes from 01:50 to
        // 03:10 in March and from 02:50 to 02:10 in October.
        clock.Jump(day + 50min - clock.Now());
        const LocalTime before = clock.LocalNow();
        EXPECT_EQ(EnergyAfterBeingClosed(0, 20min), 20);
        EXPECT_NE(floor<minutes>(clock.LocalNow() - before).count(), 20) << "the clocks did not change";
    }
}

TEST_F(EnergyTest, AnUnreadableExitTimeCountsAsNoneWithAWarning) {
    for (const PreferenceValue& stored :
         std::vector<PreferenceValue>{"", "soon", "-1", "12345", "-99999999999999999999", 7}) {
        storage.values = {{"PlayerEnergy", 5}, {"LastExitTime", stored}};
        Launch("Menu");
        EXPECT_EQ(Game().playerEnergy, 5);
        EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("warning")));
    }
}

TEST_F(EnergyTest, TimeMinimisedCountsOnceHoweverThePauseEnds) {
    const std::vector<std::function<void()>> endings{
        [&] {
            world->SetPaused(false);
            Frame();
            world->Quit();
        },
        [&] { world->Quit(); },
        [] { /* a crash */ },
    };
    // After a crash nothing runs that could store a time, so the exit time must already be stored
    // when the pause begins. The other two endings must not add the same ten minutes again.
    for (const auto& end : endings) {
        LaunchWithEnergy(0);
        world->SetPaused(true);
        clock.Advance(10min);
        end();
        Launch("Menu");
        EXPECT_EQ(Game().playerEnergy, 10);
    }
}

TEST_F(EnergyTest, AStartAfterACrashCountsFromTheLastStoredExit) {
    EXPECT_EQ(EnergyAfterBeingClosed(0, 10min), 10);
    // No exit was stored since the last launch, so the same ten minutes count once more: 10 + 10 =
    // 20.
    Launch("Menu");
    EXPECT_EQ(Game().playerEnergy, 20);
}

}  // namespace
}  // namespace clicker
