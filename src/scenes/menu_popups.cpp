// What the menu shows without being asked.
#include "meta/reward_popup_manager.h"
#include "scenes/menu_panels.h"

namespace clicker {

// The dialog is not told to close by itself: its close button goes to RewardPopupManager together
// with the node and the amount label, which starts empty.
void AddRewardPopup(const Screen& screen, const CoinRewardReceiver::Settings& endpoint) {
    const Dialog dialog = screen.AddDialog("RewardPopup", {.titleKey = "reward_title", .size = {940, 900}});
    dialog.Emblem("chest", Square(0, 110, 300));
    auto& amount = dialog.Label("RewardAmountText", Box(0, -170, 760, 150), theme::PRIZE).Get<TextLabel>();
    dialog.Caption("reward_text", Box(0, -300, 780, 70), theme::BODY);

    screen.AddManager<RewardPopupManager>(RewardPopupManager::Settings{
        .rewardPopupPanel = dialog.Node(), .coinsAmountText = amount, .closeButton = dialog.closeButton});
    screen.AddManager<CoinRewardReceiver>(endpoint);
}

Toast& AddToast(const Screen& screen) {
    // The text is a child of the plate, so hiding the plate hides both, and Toast needs just this
    // one node to show them. PopIn sits on the plate for the same reason.
    const Widget plate = screen.Plate("Notice", "pill", Box(0, -872, 1020, 132)).Hidden();
    plate.Add<PopIn>(0.8F, 0.2F);
    const Widget text = plate.Group("NoticeText", Box(0, 0, 940, 112))
                            .WithTranslation("notice_signed_in", theme::BOLD.Sized(44).Wrapped());
    return screen.AddManager<Toast>(plate.Node(), text.Get<LocalizedText>());
}

}  // namespace clicker
