// Signs the player in: silently at its start, and interactively at each press of its button.
#pragma once

#include "platform/ui/button.h"

namespace clicker {

class GamesServiceAuthManager final : public Component {
public:
    Ref<Button> signInButton;

private:
    void OnCreated() override;
    void Start() override;

    void OnSignInButtonClicked();
};

}  // namespace clicker
