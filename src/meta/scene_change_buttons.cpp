/*
 * Makes a button load the scene whose name it holds, and refuses an empty name at the click.
 */
#include "meta/scene_change_buttons.h"

#include "platform/ui/button.h"
#include "platform/world.h"

namespace clicker {

void SceneChangeButton::Start() {
    if (auto* button = Node().Get<Button>()) {
        button->onClick.Add(*this, &SceneChangeButton::OnButtonClick);
    }
}

void SceneChangeButton::OnButtonClick() {
    if (sceneName.empty()) {
        Logger().Error("Название сцены не задано!");
        return;
    }
    Logger().Info("{}{}", Announcement(), sceneName);
    GetWorld().LoadScene(sceneName);
}

void ExitButtonHandler::Start() {
    gameManager = GetWorld().Find<GameManager>();
    if (!gameManager) {
        Logger().Error("GameManager не найден!");
        return;
    }
    // The click is connected only past the test above, so without a GameManager the exit button
    // loads nothing.
    SceneChangeButton::Start();
}

}  // namespace clicker
