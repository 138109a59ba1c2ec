// Buttons that load a scene, with no test of the connection, no save and no change to game time.
#pragma once

#include "core/game_manager.h"

namespace clicker {

class SceneChangeButton : public Component {
public:
    explicit SceneChangeButton(std::string sceneName = {}) : sceneName(std::move(sceneName)) {}

    std::string sceneName;

protected:
    void Start() override;

private:
    virtual std::string_view Announcement() const { return "Загружаем сцену: "; }
    void OnButtonClick();
};

class BackButtonHandler final : public SceneChangeButton {
public:
    using SceneChangeButton::SceneChangeButton;
};

class PlayButtonHandler final : public SceneChangeButton {
public:
    using SceneChangeButton::SceneChangeButton;
};

// Walks out of a battle: no result, no reward, no refund.
class ExitButtonHandler final : public SceneChangeButton {
public:
    using SceneChangeButton::SceneChangeButton;

private:
    void Start() override;
    std::string_view Announcement() const override { return "Выходим из боя и загружаем сцену: "; }

    Ref<GameManager> gameManager;
};

}  // namespace clicker
