/*
 * Runs the sixteen-day reward ladder through its panel, its buttons and the stored deadline. A
 * claim pays the current day, moves on to the next and sets a deadline 24 hours ahead; letting it
 * pass sends the player back to the first day. The tests move the device clock or write the stored
 * values by hand, launch again, and look at which button can be pressed.
 */
#include "game_fixture.h"
#include "meta/daily_reward_manager.h"

namespace clicker {
namespace {

class DailyRewardTest : public GameTest {
protected:
    void SetUp() override {
        LaunchMenu([&](SceneNode& canvas) {
            auto& daily = canvas.Add<DailyRewardManager>();
            daily.rewardPanel = AddPanel(canvas, "Daily");
            daily.timerText = AddLabel(canvas, "Countdown");
            for (int32_t day = 0; day < 16; ++day) {
                Button& button = AddButton(*daily.rewardPanel, fmt::format("Day{}", day));
                // The day is bound to the button, so a button's index in the list must equal the
                // day it claims.
                button.onClick.Preset(daily, &DailyRewardManager::ClaimReward, day);
                daily.rewardButtons.emplace_back(button);
            }
        });
    }

    DailyRewardManager& Daily() const { return Get<DailyRewardManager>("Canvas"); }

    // The days the player could press now, read from the buttons and not from the stored day.
    std::vector<int> ClaimableDays() const {
        std::vector<int> days;
        for (int day = 0; day < 16; ++day) {
            if (Daily().rewardButtons[day]->interactable) {
                days.push_back(day);
            }
        }
        return days;
    }
};

TEST_F(DailyRewardTest, TheWholeLadderPaysWithoutWaitingAndEachClaimIsStoredWithItsDay) {
    EXPECT_TRUE(IsShown("Daily"));
    EXPECT_EQ(Text("Countdown"), "23:59:59");
    // Running totals of coins, not single rewards: 5, 5, 5, 5, then 10 on the fifth day.
    for (int day = 0; const int total : {5, 10, 15, 20, 30, 35, 40, 45, 50, 65, 75, 85, 95, 105, 125, 150}) {
        EXPECT_THAT(ClaimableDays(), ElementsAre(day));
        // The days on either side of the current one are refused, or the total below would be off.
        Daily().ClaimReward(day - 1);
        Daily().ClaimReward(day + 1);
        Tap(fmt::format("Day{}", day));
        // The day is advanced here, inside the check, so the tap above still uses the old one.
        EXPECT_TRUE(WroteOnce({{"Coins", total}, {"CurrentDay", ++day}}));
    }
    EXPECT_THAT(ClaimableDays(), IsEmpty());
}

TEST_F(DailyRewardTest, AReturnInTimeKeepsTheDayAndCountsFromTheLastClaim) {
    Frame(5h);
    Tap("Day0");
    clock.Advance(10h);
    Launch("Menu");
    EXPECT_FALSE(IsShown("Daily"));
    // 24 hours from the claim minus 10 away. Counted from the first launch, five hours before the
    // claim, it would show about 9.
    EXPECT_EQ(Text("Countdown"), "13:59:59");
    Daily().OpenRewardPanel();
    EXPECT_THAT(ClaimableDays(), ElementsAre(1));
}

TEST_F(DailyRewardTest, TheDeadlinePassesOnTheDeviceClockWhileGameTimeIsFrozen) {
    Tap("Day0");
    world->time.timeScale = 0;
    // Game time is frozen, and a frame would be capped anyway, so the deadline can only be reached
    // by the device clock.
    Frame(24h);
    EXPECT_EQ(Text("Countdown"), "00:00:00");
    Frame();
    // The frame after the deadline begins a new span of 24 hours and returns to the first day.
    EXPECT_EQ(Text("Countdown"), "23:59:59");
    EXPECT_THAT(ClaimableDays(), ElementsAre(0));
}

TEST_F(DailyRewardTest, APassedOrUnreadableDeadlineResetsTheLadderWithoutOpeningIt) {
    // Past, not a date, and more than a week ahead: each counts as a missed deadline.
    for (const std::string& deadline : {culture.FormatDateTime(clock.LocalNow() - 6h), std::string("someday"),
                                        culture.FormatDateTime(clock.LocalNow() + 7 * 24h + 1min)}) {
        storage.values = {{"CurrentDay", 5}, {"NextRewardTime", deadline}};
        Launch("Menu");
        EXPECT_FALSE(IsShown("Daily")) << deadline;
        EXPECT_THAT(ClaimableDays(), ElementsAre(0)) << deadline;
    }
}

TEST_F(DailyRewardTest, AClockSetBackKeepsTheDayWhileTheDeadlineIsWithinAWeek) {
    Tap("Day0");
    // The steps add up. After the first the deadline is 72 hours ahead, after the second 167, one
    // hour short of a week.
    for (const auto step : {48h, 95h}) {
        clock.Jump(-step);
        Launch("Menu");
        Daily().OpenRewardPanel();
        EXPECT_THAT(ClaimableDays(), ElementsAre(1));
    }
    // 167 hours are six days and 23 hours; the days are not shown, and part of a second has
    // already gone.
    EXPECT_EQ(Text("Countdown"), "22:59:59");
}

TEST_F(DailyRewardTest, AStoredDayOutsideTheLadderPaysNothing) {
    for (const int32_t day : {-1, 16, INT32_MAX}) {
        // The deadline is still an hour off, so the ladder is not reset for being late and the
        // stored day itself is put to the test.
        storage.values = {{"CurrentDay", day}, {"NextRewardTime", culture.FormatDateTime(clock.LocalNow() + 1h)}};
        Launch("Menu");
        // Asks for exactly the stored day, so a comparison with the current day would let it
        // through and only a range check refuses it.
        Daily().ClaimReward(day);
        EXPECT_EQ(storage.Int("Coins"), 0);
        // The day may be corrected upward, as from -1, but adding one to INT32_MAX must not wrap
        // it into a negative number.
        EXPECT_GE(storage.Int("CurrentDay"), day);
    }
}

}  // namespace
}  // namespace clicker
