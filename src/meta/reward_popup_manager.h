// The pop-up that shows a granted amount of coins.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text_label.h"

namespace clicker {

// It must sit on an object that stays active while the panel is hidden, or the reward check will not find it.
class RewardPopupManager final : public Component {
public:
    struct Settings {
        Ref<SceneNode> rewardPopupPanel;
        Ref<TextLabel> coinsAmountText;
        Ref<Button> closeButton;
    };

    explicit RewardPopupManager(Settings settings);

    void ShowReward(int32_t coins);

private:
    void OnCreated() override;

    void ClosePopup();

    Ref<SceneNode> rewardPopupPanel;
    Ref<TextLabel> coinsAmountText;
    Ref<Button> closeButton;
};

}  // namespace clicker
