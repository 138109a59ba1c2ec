/*
 * Writes a coin amount into a label and shows its panel until the close button hides it. The panel
 * is hidden on creation, and ShowReward does nothing but log if the panel or the label is missing.
 */
#include "meta/reward_popup_manager.h"

namespace clicker {

RewardPopupManager::RewardPopupManager(Settings settings)
    : rewardPopupPanel(std::move(settings.rewardPopupPanel)),
      coinsAmountText(std::move(settings.coinsAmountText)),
      closeButton(std::move(settings.closeButton)) {}

void RewardPopupManager::OnCreated() {
    ClosePopup();
    if (closeButton) {
        closeButton->onClick.Add(*this, &RewardPopupManager::ClosePopup);
    }
}

void RewardPopupManager::ShowReward(int32_t coins) {
    if (!rewardPopupPanel || !coinsAmountText) {
        Logger().Error("RewardPopupManager: rewardPopupPanel или coinsAmountText не назначен!");
        return;
    }
    // Set before the panel is shown, so it does not open with the previous amount.
    coinsAmountText->text = std::to_string(coins);
    rewardPopupPanel->SetActive(true);
}

void RewardPopupManager::ClosePopup() {
    if (rewardPopupPanel) {
        rewardPopupPanel->SetActive(false);
    }
}

}  // namespace clicker
