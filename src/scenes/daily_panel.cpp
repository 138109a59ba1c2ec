/*
 * Builds the daily reward dialog: a tile for each entry of the reward table, and a countdown
 * below. The DailyRewardManager receives the panel, the buttons and the timer's text, and handles
 * the clicks. ClaimedDayMarks holds the same buttons and reads from their interactable state which
 * tiles to tick, so the two never call each other here.
 */
#include "meta/daily_reward_manager.h"
#include "scenes/menu_panels.h"

namespace clicker {
namespace {

constexpr int DAYS_PER_ROW = 4;

// The larger limit is tested first: 20 coins or more give the chest, 10 to 19 the coins, and less
// a single coin.
const char* PrizeIcon(int32_t coins) {
    if (coins >= 20) {
        return "chest";
    }
    return coins >= 10 ? "coins" : "coin";
}

ClaimedDayMarks::Day AddDay(const Dialog& dialog, DailyRewardManager& ladder, int day) {
    const int32_t coins = DailyRewardManager::COINS_BY_DAY.at(day);
    const auto [row, column] = std::div(day, DAYS_PER_ROW);
    // Day 5 is in row 1 and column 1, so its tile is centred at (-109, 196).
    const Rect box = Box((static_cast<float>(column) - 1.5F) * 218, 462 - static_cast<float>(row) * 266, 204, 250);

    const Widget tile = dialog.PlainButton(fmt::format("DayButton{}", day), box, theme::DAY)
                            .OnClick(ladder, &DailyRewardManager::ClaimReward, day);
    tile.Label("Amount", Box(0, -76, 170, 64), theme::BOLD.Sized(46).Colored(theme::GOLD), fmt::format("+{}", coins));
    // Days count from 0 in code and from 1 in the translation keys, while ClaimReward gets the
    // number from 0.
    tile.Caption(fmt::format("daily_day_{}", day + 1), Box(0, 78, 176, 50), theme::SMALL.Sized(34));
    return {.button = tile.Get<Button>(),
            .prize = tile.Icon(PrizeIcon(coins), Square(0, 2, 100)).Get<Image>(),
            .tick = tile.Icon("check", Square(8, 4, 104)).Hidden().Node()};
}

}  // namespace

void AddDailyPanel(const Screen& screen, const Widget& openButton) {
    const Dialog dialog = screen.AddDialog("DailyPanel", {.titleKey = "daily_title", .size = {980, 1420}});
    auto& ladder = screen.AddManager<DailyRewardManager>();
    ladder.rewardPanel = dialog.Node();

    auto& marks = dialog.Add<ClaimedDayMarks>();
    // Both lists must be in the order of the days, because the marks stop at the first button that
    // can be pressed.
    for (int day = 0; day < std::ssize(DailyRewardManager::COINS_BY_DAY); ++day) {
        marks.days.push_back(AddDay(dialog, ladder, day));
        ladder.rewardButtons.push_back(marks.days.back().button);
    }

    dialog.Caption("daily_timer", Box(-200, -568, 450, 110), theme::HINT.Sized(40).Wrapped());
    const Widget countdown = dialog.Plate("Countdown", "pill", Box(250, -568, 350, 92));
    countdown.Icon("clock", Square(-160, 4, 112));
    ladder.timerText = countdown.Label("DailyTimerText", Box(30, 0, 250, 70), theme::BOLD).Get<TextLabel>();

    openButton.OnClick(ladder, &DailyRewardManager::OpenRewardPanel);
    dialog.closeButton->onClick.Preset(ladder, &DailyRewardManager::CloseRewardPanel);
}

}  // namespace clicker
