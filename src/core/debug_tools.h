// A coin operation for a developer's button.
#pragma once

#include "core/game_manager.h"

namespace clicker {

class DebugTools final : public Component {
public:
    // Unlike its namesake on the game manager, this never takes the balance below 0.
    void AddCoins(int32_t amount);

private:
    void Start() override;

    Ref<GameManager> gameManager;
};

}  // namespace clicker
