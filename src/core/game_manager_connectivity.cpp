// The connectivity gate: while the device is offline, a panel covers the game and game time stands still.
#include "core/game_manager.h"
#include "platform/world.h"

namespace clicker {

bool GameManager::IsConnected() const {
    return Device().reachability.IsConnected();
}

bool GameManager::IsNoInternetPanelShown() const {
    return noInternetPanel && noInternetPanel->IsActiveSelf();
}

void GameManager::WatchConnection() {
    // The panel can be up over a finished battle, whose frozen time would never bring the timer round.
    if (isGamePausedDueToNoInternet || IsNoInternetPanelShown()) {
        CheckInternetAndHandleUI();
        return;
    }
    internetCheckTimer += Time().GameDelta();
    if (internetCheckTimer >= INTERNET_CHECK_INTERVAL) {
        CheckInternetAndHandleUI();
        internetCheckTimer = 0;
    }
}

void GameManager::CheckInternetAndHandleUI() {
    if (!noInternetPanel) {
        noInternetPanel = GetWorld().FindNode("NoInternetPanel");
    }
    if (!noInternetPanel) {
        Logger().Warning(
            "GameManager: NoInternetPanel не найден в CheckInternetAndHandleUI. "
            "Уведомление об отсутствии интернета не будет показано.");
    }
    if (IsConnected()) {
        OpenGate();
    } else {
        CloseGate();
    }
}

void GameManager::OpenGate() {
    if (isGamePausedDueToNoInternet) {
        Time().timeScale = 1;
        isGamePausedDueToNoInternet = false;
        Logger().Info("GameManager: Интернет восстановлен! Игра возобновлена.");
    }
    if (IsNoInternetPanelShown()) {
        noInternetPanel->SetActive(false);
    }
}

void GameManager::CloseGate() {
    if (noInternetPanel && !noInternetPanel->IsActiveSelf()) {
        noInternetPanel->SetActive(true);
        Logger().Info("GameManager: Нет подключения к интернету! Панель уведомления показана.");
    }
    // Time that something else has frozen is not the gate's to give back.
    if (Time().timeScale <= 0 || isGamePausedDueToNoInternet) {
        return;
    }
    Time().timeScale = 0;
    isGamePausedDueToNoInternet = true;
    if (noInternetPanel) {
        Logger().Info("GameManager: Игра приостановлена из-за отсутствия интернета.");
    } else {
        Logger().Error(
            "GameManager: Нет подключения к интернету, и NoInternetPanel не найден на сцене! "
            "Приостановка времени без уведомления.");
    }
}

}  // namespace clicker
