/*
 * Looks up the game manager once in Start and passes coin changes on to it; without one, AddCoins
 * logs an error and changes nothing.
 */
#include "core/debug_tools.h"

#include "platform/world.h"

namespace clicker {

void DebugTools::Start() {
    gameManager = GetWorld().Find<GameManager>();
    if (!gameManager) {
        Logger().Error("GameManager не найден в сцене!");
    }
}

void DebugTools::AddCoins(int32_t amount) {
    if (!gameManager) {
        Logger().Error("GameManager не инициализирован!");
        return;
    }
    gameManager->ChangeCoins(amount);
    Logger().Info("Добавлено {} монет.", amount);
}

}  // namespace clicker
