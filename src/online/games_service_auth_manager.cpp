#include "online/games_service_auth_manager.h"

namespace clicker {

void GamesServiceAuthManager::OnCreated() {
    Device().games.Activate();
    if (signInButton) {
        signInButton->onClick.Add(*this, &GamesServiceAuthManager::OnSignInButtonClicked);
    }
}

// A status may arrive after the scene has been left, so these callbacks hold nothing but the log.

void GamesServiceAuthManager::Start() {
    Device().games.SignInSilently(
        [&log = Logger()](SignInStatus status) { log.Info("Silent sign-in status: {}", NameOf(status)); });
}

void GamesServiceAuthManager::OnSignInButtonClicked() {
    Device().games.SignInInteractively(
        [&log = Logger()](SignInStatus status) { log.Info("Manual sign-in status: {}", NameOf(status)); });
}

}  // namespace clicker
