// Shows each boss panel of a selection scene as locked or unlocked, in the current language.
#pragma once

#include <vector>

#include "core/game_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace clicker {

class BossButtonManager final : public Component {
public:
    Ref<GameManager> gameManager;
    // Each is named like "BossPanel (7)". Its first button and first label are the ones that are set.
    std::vector<Ref<SceneNode>> bossPanels;
    // Only the first is read: it lends its picture to the panels' strength icons.
    std::vector<Ref<Image>> strengthRewardIcons;

    void UpdateButtons();

private:
    struct Texts {
        std::string closed;
        std::string reward;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;

    void TrySubscribeToLocalization();
    void TryUnsubscribeFromLocalization();

    Texts ReadTexts() const;
    void UpdatePanel(SceneNode& panel, const Texts& texts);
    void ShowReward(int32_t bossNumber, const Texts& texts, Button& button, TextLabel& label) const;
    void PaintStrengthIcon(const SceneNode& icon, int32_t bossNumber) const;

    bool isSubscribedToLocalization = false;
};

}  // namespace clicker
