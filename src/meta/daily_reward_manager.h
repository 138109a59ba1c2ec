// The ladder of daily coins. Each claim opens the next day at once; 24 hours without one send it back to the first.
#pragma once

#include <array>
#include <vector>

#include "core/game_manager.h"
#include "platform/ui/button.h"

namespace clicker {

class DailyRewardManager final : public Component {
public:
    static constexpr auto COINS_BY_DAY =
        std::to_array<int32_t>({5, 5, 5, 5, 10, 5, 5, 5, 5, 15, 10, 10, 10, 10, 20, 25});

    Ref<SceneNode> rewardPanel;
    Ref<TextLabel> timerText;
    std::vector<Ref<Button>> rewardButtons;

    void OpenRewardPanel();
    void CloseRewardPanel();
    // Does nothing for any day but the current one.
    void ClaimReward(int32_t rewardIndex);

private:
    void Start() override;
    void OnFrame() override;

    void LoadRewardData();
    void SaveRewardData();
    void ResetRewardProgress() { MoveToDay(0); }
    void MoveToDay(int32_t day);
    void UpdateRewardButtons();
    static int32_t GetRewardAmount(int32_t day);

    LocalTime nextRewardTime;
    int32_t currentDay = 0;
    Ticks timeUntilNextReward{0};
    Ref<GameManager> gameManager;
};

}  // namespace clicker
