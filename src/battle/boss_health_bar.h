// A health bar that takes its range from the current boss, and can count that boss down by itself.
#pragma once

#include "core/game_manager.h"
#include "platform/ui/slider.h"

namespace clicker {

class BossHealthBar final : public Component {
public:
    struct Settings {
        Ref<Slider> healthSlider;
        Ref<TextLabel> healthText;
    };

    explicit BossHealthBar(Settings settings)
        : healthSlider(std::move(settings.healthSlider)), healthText(std::move(settings.healthText)) {}

    // At zero the boss counts as beaten, with no reward. The battle controller keeps its own count instead.
    void TakeDamage(int32_t damage);

private:
    void Start() override;

    void ShowHealth();
    void UpdateHealthText();
    void OnBossDefeated();

    Ref<Slider> healthSlider;
    Ref<TextLabel> healthText;
    Ref<GameManager> gameManager;
    int32_t currentBossNumber = 0;
    int32_t maxHealth = 0;
    int32_t currentHealth = 0;
};

}  // namespace clicker
