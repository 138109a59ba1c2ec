// Setting the battle scene up for the chosen boss.
#include "battle/auto_clicker.h"
#include "battle/boss_battle_manager.h"
#include "platform/world.h"

namespace clicker {

BossBattleManager::BossBattleManager(HitEffectSettings hitEffect)
    : bossHitEffectDuration(hitEffect.duration),
      bossHitEffectShrinkMultiplier(hitEffect.shrinkMultiplier),
      bossHitEffectShakeIntensity(hitEffect.shakeIntensity) {}

void BossBattleManager::Start() {
    // A game manager assigned by the scene takes precedence; the search only fills a gap.
    if (!gameManager) {
        gameManager = GetWorld().Find<GameManager>();
    }
    if (!gameManager) {
        Logger().Error("GameManager не найден!");
        return;
    }
    // Copied from the static choice once, so the boss stays the same through every repeat. Boss()
    // depends on it, so it has to be set before the check below.
    bossNumber = GameManager::currentBossNumber;
    // With or without a boss, the countdown ends in a result, and the player needs a way out of it.
    WireResultButtons();
    if (Boss() != nullptr) {
        ShowBossPanel();
        FindNoEnergyPanel();
        // Both values come before the displays are updated, as the label prints them side by side.
        // RestartBattle later refills the health from maxHealth.
        bossHealth = maxHealth = Boss()->health;
        UpdateHealthBar();
        UpdateHealthText();
        UpdateFartAttackButtonState();
        UpdatePlayerStrengthText();
        UpdateFartAttackCountText();
        PlayBossMusic();
    } else {
        // The health stays at 0 here, yet this does not count as a win, because DealDamage turns
        // back when there is no row.
        Logger().Error("BossBattleManager: Босса {} нет в таблице! Этот бой нельзя выиграть.", bossNumber);
    }

    // Comes after the boss's original position and scale are saved, since the first automatic hit
    // already shakes the picture.
    if (gameManager->autoClickerScript) {
        gameManager->autoClickerScript->StartAutoClicker();
    } else {
        Logger().Error(
            "BossBattleManager: GameManager найден, но ссылка на AutoClicker Script не назначена "
            "в инспекторе GameManager!");
    }
}

void BossBattleManager::ShowBossPanel() {
    // All panels are hidden first, so that at most the chosen one is visible, whatever the scene
    // had switched on.
    for (const Ref<SceneNode>& panel : bossPanels) {
        if (panel) {
            panel->SetActive(false);
        }
    }
    // Boss numbers count from 1 and entries from 0: with three panels, boss 3 uses entry 2 and
    // boss 4 is turned down. The number has to be at least 1 here.
    if (bossNumber > std::ssize(bossPanels) || !bossPanels[bossNumber - 1]) {
        Logger().Error("Номер босса {} недопустим!", bossNumber);
        return;
    }
    SceneNode& panel = *bossPanels[bossNumber - 1];
    panel.SetActive(true);
    Logger().Info("Активирована панель босса {}", bossNumber);
    FindBossVisual(panel);
}

void BossBattleManager::FindBossVisual(const SceneNode& panel) {
    const std::string name = fmt::format("BossImage{}", bossNumber);
    const SceneNode* visual = panel.FindChild(name);
    if (visual == nullptr) {
        Logger().Error(
            "Не удалось найти дочерний объект с именем '{}' в активной панели босса {}! "
            "Эффект удара не будет работать для этого босса.",
            name, bossNumber);
        // The transform reference stays empty on this path, so ShakeBoss reports that there is no
        // picture and hits still deal their damage.
        originalBossLocalScale = Vec3::All(1);
        return;
    }
    bossVisualTransform = visual->GetTransform();
    // These two values are the rest state that every shake starts from and returns to. They have
    // to be read before the first hit, or a displaced boss would become the new normal.
    originalBossLocalPosition = bossVisualTransform->localPosition;
    originalBossLocalScale = bossVisualTransform->localScale;
    Logger().Info("Найден визуальный объект босса для анимации: {}. Оригинальные Transform сохранены.", name);
}

void BossBattleManager::FindNoEnergyPanel() {
    const SceneNode* canvas = GetWorld().FindNode("Canvas");
    if (canvas == nullptr) {
        Logger().Error("BossBattleManager: Canvas не найден в этой сцене! NoEnergyPanel не может быть найдена.");
        return;
    }
    noEnergyPanel = canvas->FindChild("NoEnergyPanel");
    if (!noEnergyPanel) {
        Logger().Warning("BossBattleManager: NoEnergyPanel не найден в Canvas в этой сцене!");
        return;
    }
    // Stays hidden until RepeatBattle finds too little energy.
    noEnergyPanel->SetActive(false);
    Logger().Info("BossBattleManager: NoEnergyPanel found and hidden.");
}

// Called once per scene, from Start. A repeat does not come through here, so each click runs its
// handler once.
void BossBattleManager::WireResultButtons() {
    if (okayButton) {
        okayButton->onClick.Add(*this, &BossBattleManager::ReturnToBossSelection);
    }
    if (repeatButton) {
        repeatButton->onClick.Add(*this, &BossBattleManager::RepeatBattle);
    }
}

void BossBattleManager::PlayBossMusic() {
    if (!bossMusicSource || bossBattleMusic.empty()) {
        Logger().Error("Boss Music Source или массив Boss Battle Music не назначен/настроен в инспекторе!");
        return;
    }
    const int32_t index = bossNumber - 1;
    // The list may be shorter than the number of bosses or have gaps. Boss 1 uses entry 0; a boss
    // without a clip leaves the emitter untouched.
    if (index >= std::ssize(bossBattleMusic) || !bossBattleMusic[index]) {
        Logger().Warning(
            "Не удалось найти музыкальный клип для босса с индексом {} (Босс {}). "
            "Проверьте массив bossBattleMusic в инспекторе.",
            index, bossNumber);
        return;
    }
    bossMusicSource->clip = bossBattleMusic[index];
    bossMusicSource->Play();
    Logger().Info("Проигрывается музыка для босса {}.", bossNumber);
}

}  // namespace clicker
