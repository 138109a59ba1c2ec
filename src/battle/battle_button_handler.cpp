/*
 * Looks up the game manager at start and subscribes to the button only if there is one; a click
 * then passes on the boss number fixed at construction.
 */
#include "battle/battle_button_handler.h"

#include "platform/ui/button.h"
#include "platform/world.h"

namespace clicker {

void BattleButtonHandler::Start() {
    gameManager = GetWorld().Find<GameManager>();
    if (!gameManager) {
        Logger().Error("GameManager не найден!");
    } else if (auto* button = Node().Get<Button>()) {
        button->onClick.Add(*this, &BattleButtonHandler::StartBattle);
    }
}

void BattleButtonHandler::StartBattle() {
    if (gameManager) {
        gameManager->StartBattle(bossNumber);
    }
}

}  // namespace clicker
