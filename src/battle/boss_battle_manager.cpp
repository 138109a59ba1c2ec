/*
 * Carries the fight from frame to frame. Taps, fart attacks and the auto-clicker all meet in
 * DealDamage, which lowers the health, refreshes its displays and ends the battle as a win at
 * zero; OnFrame ends it as a loss when the time runs out. The setup has to fill in the boss number
 * and health first. EndBattle sets isBattleOver, and every way in checks that flag, so a fight
 * ends once.
 */
#include "battle/boss_battle_manager.h"

#include "battle/damage.h"

namespace clicker {

void BossBattleManager::OnFrame() {
    if (isBattleOver) {
        return;
    }
    battleTimer -= Time().GameDelta();
    if (timerText) {
        // The last frame can carry the timer below zero, as 0.01 less 0.02 does; the label then
        // shows zero.
        timerText->text = Device().culture.FormatOneDecimal(std::max(0.0F, battleTimer));
    }
    // The IsPlaying check keeps the sound from restarting every frame, and starts it again if it
    // ends before the battle does.
    if (battleTimer <= WARNING_SECONDS && timerWarningSoundSource && !timerWarningSoundSource->IsPlaying()) {
        timerWarningSoundSource->Play();
        Logger().Info("Таймер: осталось 3 секунды или меньше. Запускаем звук предупреждения.");
    }
    if (battleTimer <= 0) {
        EndBattle(false);
    }
}

void BossBattleManager::Attack() {
    if (!CanAttack() || !Time().HasPassed(clickCooldown, lastClickTime)) {
        return;
    }
    // Only accepted taps move this time. Of taps at 5.00, 5.06 and 5.12 seconds the second is
    // dropped, and the third counts because it is measured from the first.
    lastClickTime = Time().GameTime();
    // The shake starts before the damage is dealt, because a killing blow runs EndBattle, which
    // calms the boss. Started afterwards, it would outlast the battle.
    if (!ShakeBoss()) {
        Logger().Warning("Boss Visual Transform не назначен в инспекторе! Эффект удара не будет проигран.");
    }
    const int32_t damage = TapDamage(gameManager->playerStrength);
    Logger().Info("Нанесено урона: {}", damage);
    DealDamage(damage);
    SpawnDamageText(damage);
}

void BossBattleManager::UseFartAttack() {
    if (!CanAttack()) {
        return;
    }
    if (gameManager->fartAttackCount <= 0) {
        Logger().Info("У вас нет ударов 'Пердёж'!");
        return;
    }
    // The spent charge is stored together with the victory that it may bring.
    const Preferences::Batch batch(Store());
    gameManager->ChangeFartAttackCount(-1);
    const int32_t damage = FartDamage(gameManager->playerStrength);
    DealDamage(damage);
    SpawnDamageText(damage);
    UpdateFartAttackCountText();
    PlayFartEffect();
    if (fartAttackSoundSource) {
        fartAttackSoundSource->Play();
    } else {
        Logger().Error("Audio Source для звука 'Пердёж' не назначен!");
    }
    Logger().Info("Использован удар 'Пердёж'. Осталось ударов: {}", gameManager->fartAttackCount);
}

void BossBattleManager::DealDamageFromAutoClicker(int32_t damage) {
    if (isBattleOver) {
        return;
    }
    if (!ShakeBoss()) {
        Logger().Warning("Boss Visual Transform не назначен! Эффект удара от автокликера не будет проигран.");
    }
    DealDamage(damage);
}

bool BossBattleManager::CanAttack() const {
    // A missing game manager is reported only during the fight; once that is over, attacks are
    // turned down silently.
    if (!isBattleOver && !gameManager) {
        Logger().Error("GameManager не назначен!");
    }
    return !isBattleOver && gameManager;
}

void BossBattleManager::DealDamage(int32_t damage) {
    // Without a row for the boss, hits change nothing and only the timer can end the battle. The
    // win below lies behind this check, so the victory code may use Boss() and the game manager
    // unchecked.
    if (Boss() == nullptr) {
        return;
    }
    // An overkill is kept as it is: 5 health hit for 8 leaves -3, which still counts as a win.
    bossHealth = SaturatingSubtract(bossHealth, damage);
    UpdateHealthBar();
    UpdateHealthText();
    if (bossHealth <= 0) {
        Logger().Info("Босс {} побежден!", bossNumber);
        EndBattle(true);
    }
}

const BossData* BossBattleManager::Boss() const {
    return gameManager ? gameManager->FindBoss(bossNumber) : nullptr;
}

void BossBattleManager::UpdateHealthBar() {
    if (bossHealthBar) {
        bossHealthBar->SetValue(static_cast<float>(bossHealth));
    }
}

void BossBattleManager::UpdateHealthText() {
    if (bossHealthText) {
        bossHealthText->text = fmt::format("{}/{}", bossHealth, maxHealth);
    }
}

void BossBattleManager::UpdateFartAttackButtonState() {
    if (fartAttackButton && gameManager) {
        fartAttackButton->interactable = gameManager->fartAttackCount > 0;
    }
}

void BossBattleManager::UpdateFartAttackCountText() {
    if (fartAttackCountText && gameManager) {
        fartAttackCountText->text = std::to_string(gameManager->fartAttackCount);
        Logger().Info("Обновлен текст ударов 'пердёж': {}", gameManager->fartAttackCount);
    } else {
        Logger().Error("fartAttackCountText или gameManager не назначен!");
    }
    // Runs even without a label, so that the button is still disabled when the last charge is
    // spent.
    UpdateFartAttackButtonState();
}

void BossBattleManager::UpdatePlayerStrengthText() {
    if (playerStrengthText && gameManager) {
        playerStrengthText->text = fmt::format("Сила: {}", gameManager->playerStrength);
        Logger().Info("Обновлен текст силы: {}", gameManager->playerStrength);
    }
}

}  // namespace clicker
