#include "meta/daily_reward_manager.h"

#include "platform/saturate.h"
#include "platform/text.h"
#include "platform/world.h"

namespace clicker {
namespace {

constexpr auto CURRENT_DAY_KEY = "CurrentDay";
constexpr auto NEXT_REWARD_TIME_KEY = "NextRewardTime";
constexpr std::chrono::hours TIME_TO_CLAIM{24};
constexpr std::chrono::days FARTHEST_DEADLINE{7};

}  // namespace

void DailyRewardManager::Start() {
    gameManager = GetWorld().Find<GameManager>();
    LoadRewardData();
    if (currentDay == 0) {
        OpenRewardPanel();
    } else {
        CloseRewardPanel();
    }
    timeUntilNextReward = nextRewardTime - Device().clock.LocalNow();
}

void DailyRewardManager::OnFrame() {
    if (timeUntilNextReward <= Ticks::zero()) {
        ResetRewardProgress();
    }
    timeUntilNextReward = nextRewardTime - Device().clock.LocalNow();
    if (timerText) {
        timerText->text = HoursMinutesSeconds(std::chrono::duration_cast<std::chrono::seconds>(timeUntilNextReward));
    }
}

void DailyRewardManager::OpenRewardPanel() {
    if (rewardPanel) {
        rewardPanel->SetActive(true);
    }
    UpdateRewardButtons();
}

void DailyRewardManager::CloseRewardPanel() {
    if (rewardPanel) {
        rewardPanel->SetActive(false);
    }
}

void DailyRewardManager::ClaimReward(int32_t rewardIndex) {
    if (rewardIndex != currentDay || !gameManager) {
        return;
    }
    // The save that the coins ask for takes the new day with it, so no crash can pay one day twice.
    const Preferences::Batch batch(Store());
    gameManager->AddCoins(GetRewardAmount(rewardIndex));
    MoveToDay(SaturatingAdd(currentDay, 1));
}

void DailyRewardManager::MoveToDay(int32_t day) {
    currentDay = day;
    nextRewardTime = Device().clock.LocalNow() + TIME_TO_CLAIM;
    SaveRewardData();
    UpdateRewardButtons();
}

void DailyRewardManager::LoadRewardData() {
    currentDay = Store().GetInt(CURRENT_DAY_KEY);
    // A deadline that is absent or unreadable counts as just passed. So does one too far ahead to be true: it was
    // written in another culture's order or calendar, or by a clock that was wrong.
    const LocalTime now = Device().clock.LocalNow();
    const std::optional<LocalTime> stored = Device().culture.ParseDateTime(Store().GetString(NEXT_REWARD_TIME_KEY));
    nextRewardTime = stored && *stored <= now + FARTHEST_DEADLINE ? *stored : now;
}

void DailyRewardManager::SaveRewardData() {
    Store().SetInt(CURRENT_DAY_KEY, currentDay);
    Store().SetString(NEXT_REWARD_TIME_KEY, Device().culture.FormatDateTime(nextRewardTime));
}

void DailyRewardManager::UpdateRewardButtons() {
    if (rewardButtons.empty()) {
        Logger().Error("rewardButtons не привязан или пустой!");
        return;
    }
    for (int32_t day = 0; day < std::ssize(rewardButtons); ++day) {
        if (rewardButtons[day]) {
            rewardButtons[day]->interactable = day == currentDay;
        } else {
            Logger().Warning("Кнопка с индексом {} не привязана!", day);
        }
    }
}

int32_t DailyRewardManager::GetRewardAmount(int32_t day) {
    return day >= 0 && day < std::ssize(COINS_BY_DAY) ? COINS_BY_DAY[day] : 0;
}

}  // namespace clicker
