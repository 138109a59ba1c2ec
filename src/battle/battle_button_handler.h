// Asks for a battle against one boss when the button on its own object is clicked.
#pragma once

#include "core/game_manager.h"

namespace clicker {

class BattleButtonHandler final : public Component {
public:
    explicit BattleButtonHandler(int32_t bossNumber = 0) : bossNumber(bossNumber) {}

    void StartBattle();

private:
    void Start() override;

    int32_t bossNumber;
    Ref<GameManager> gameManager;
};

}  // namespace clicker
