/*
 * The click handler is added when the object is created and removed when it is destroyed, and each
 * click looks up the game manager anew.
 */
#include "battle/boss_category_button_handler.h"

#include "core/game_manager.h"
#include "platform/world.h"

namespace clicker {

void BossCategoryButtonHandler::OnCreated() {
    categoryButton = Node().Get<Button>();
    if (!categoryButton) {
        Logger().Error("BossCategoryButtonHandler: Компонент Button не найден на этом объекте!");
        return;
    }
    categoryButton->onClick.Add(*this, &BossCategoryButtonHandler::OnButtonClick);
}

void BossCategoryButtonHandler::OnDestroyed() {
    // Empty when OnCreated found no button, in which case no handler was added.
    if (categoryButton) {
        categoryButton->onClick.Remove(*this, &BossCategoryButtonHandler::OnButtonClick);
    }
}

void BossCategoryButtonHandler::OnButtonClick() {
    if (targetBossSceneName.empty()) {
        Logger().Error("BossCategoryButtonHandler: Название сцены выбора боссов не задано!");
        return;
    }
    Logger().Info("BossCategoryButtonHandler: Загружаем сцену выбора боссов: {}", targetBossSceneName);
    // The game manager's LoadScene adds the connection check; the direct load is used only when
    // there is no game manager.
    if (auto* gameManager = GetWorld().Find<GameManager>()) {
        gameManager->LoadScene(targetBossSceneName);
    } else {
        Logger().Error("BossCategoryButtonHandler: GameManager не найден! Загружаю сцену напрямую.");
        GetWorld().LoadScene(targetBossSceneName);
    }
}

}  // namespace clicker
