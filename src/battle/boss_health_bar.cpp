/*
 * Start reads the boss number that StartBattle left in the game manager's static field and fills
 * the bar from that boss's table entry. Each TakeDamage then lowers the count and redraws the bar
 * and the text, so it relies on Start having run. At zero the next boss is unlocked and the
 * selection scene loads.
 */
#include "battle/boss_health_bar.h"

#include "core/scene_names.h"
#include "platform/saturate.h"
#include "platform/world.h"

namespace clicker {

void BossHealthBar::Start() {
    gameManager = GetWorld().Find<GameManager>();
    if (!gameManager) {
        Logger().Error("GameManager не найден!");
        return;
    }
    currentBossNumber = GameManager::currentBossNumber;
    const BossData* boss = gameManager->FindBoss(currentBossNumber);
    if (boss == nullptr) {
        Logger().Error("BossHealthBar: Босса {} нет в таблице!", currentBossNumber);
        return;
    }
    currentHealth = maxHealth = boss->health;
    if (healthSlider) {
        healthSlider->SetMaxValue(static_cast<float>(maxHealth));
    }
    ShowHealth();
}

void BossHealthBar::TakeDamage(int32_t damage) {
    // Health 30 and damage 50 give -20, which is raised to 0.
    currentHealth = std::max(SaturatingSubtract(currentHealth, damage), 0);
    ShowHealth();
    if (currentHealth <= 0) {
        OnBossDefeated();
    }
}

void BossHealthBar::ShowHealth() {
    if (healthSlider) {
        healthSlider->SetValue(static_cast<float>(currentHealth));
    }
    UpdateHealthText();
}

void BossHealthBar::UpdateHealthText() {
    if (healthText) {
        healthText->text = fmt::format("{}/{}", currentHealth, maxHealth);
    }
}

void BossHealthBar::OnBossDefeated() {
    Logger().Info("Босс побеждён!");
    // A number outside the table unlocks nothing, but the scene still changes.
    if (gameManager && gameManager->FindBoss(currentBossNumber) != nullptr) {
        gameManager->UnlockNextBoss();
    }
    GetWorld().LoadScene(SELECTION_SCENE);
}

}  // namespace clicker
