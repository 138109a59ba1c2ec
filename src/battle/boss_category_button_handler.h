// Opens another selection scene, connection permitting, when the button on its own object is clicked.
#pragma once

#include "platform/ui/button.h"

namespace clicker {

class BossCategoryButtonHandler final : public Component {
public:
    // Название сцены выбора босса для загрузки.
    std::string targetBossSceneName;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void OnButtonClick();

    Ref<Button> categoryButton;
};

}  // namespace clicker
