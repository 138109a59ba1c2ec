// The end of a battle, and the two ways on from its result.
#include "battle/auto_clicker.h"
#include "battle/boss_battle_manager.h"
#include "core/scene_names.h"
#include "localization/localization_manager.h"
#include "platform/world.h"

namespace clicker {
namespace {

std::string Translate(const std::string& key, const std::string& fallback) {
    // The fallback serves only when there is no localization manager; what a missing key yields is
    // up to GetTranslation.
    return LocalizationManager::Instance ? LocalizationManager::Instance->GetTranslation(key) : fallback;
}

void ShowTitle(const Ref<TextLabel>& title, const std::string& text) {
    if (title) {
        title->Node().SetActive(true);
        title->text = text;
    }
}

void HideTitle(const Ref<TextLabel>& title) {
    if (title) {
        title->Node().SetActive(false);
    }
}

}  // namespace

void BossBattleManager::EndBattle(bool isVictory) {
    // The unlock and the reward are stored together or not at all.
    const Preferences::Batch batch(Store());
    // The clicker outlives this scene and would go on ticking after the fight, so it has to be
    // stopped explicitly.
    StopAutoClicker();
    StopSounds();
    // Has to come with the end of the fight: the shake runs on game time, and with the time scale
    // at zero it would never reach its end and put the boss back.
    CalmBoss("Корутина эффекта удара по боссу остановлена при завершении боя.",
             "Transform босса сброшен в оригинальное состояние при завершении боя.");
    isBattleOver = true;
    // Holds game time still behind the result panel. Both ways on, ReturnToBossSelection and
    // RestartBattle, set the scale back to 1, and so must any further one.
    Time().timeScale = 0;
    ShowResult(isVictory);
    if (isVictory) {
        RewardVictory();
    }
    // Comes after the reward so that the save includes it. A defeat is saved as well.
    if (gameManager) {
        gameManager->SaveProgress();
    }
}

void BossBattleManager::StopAutoClicker() {
    if (!gameManager) {
        Logger().Error("BossBattleManager: GameManager не найден при попытке остановить автокликер!");
    } else if (!gameManager->autoClickerScript) {
        Logger().Warning(
            "BossBattleManager: GameManager найден, но ссылка на AutoClicker Script не назначена "
            "при попытке остановить автокликер!");
    } else {
        gameManager->autoClickerScript->StopAutoClicker();
    }
}

void BossBattleManager::StopSounds() {
    if (timerWarningSoundSource && timerWarningSoundSource->IsPlaying()) {
        timerWarningSoundSource->Stop();
        Logger().Info("Звук предупреждения таймера остановлен.");
    }
    if (bossMusicSource && bossMusicSource->IsPlaying()) {
        bossMusicSource->Stop();
        Logger().Info("Музыка боя остановлена.");
    }
}

void BossBattleManager::ShowResult(bool isVictory) {
    if (battleResultPanel) {
        battleResultPanel->SetActive(true);
    }
    const std::string winText = Translate("battle_result_win", "ПОБЕДА!");
    const std::string loseText = Translate("battle_result_lose", "ПОРАЖЕНИЕ!");
    // One title is shown and the other hidden, as a repeated battle may end differently from the
    // one before.
    ShowTitle(isVictory ? textWin : textLose, isVictory ? winText : loseText);
    HideTitle(isVictory ? textLose : textWin);
    if (resultText) {
        // Boss() is read only for a win, which DealDamage grants only when the boss has a row. A
        // defeat can come without one.
        resultText->text = isVictory ? fmt::format("+{}", Boss()->strengthReward) : "+0";
    }
}

void BossBattleManager::RewardVictory() {
    // Relies on the same guarantee as ShowResult: a win implies both a game manager and a row for
    // the boss.
    const int32_t reward = Boss()->strengthReward;
    gameManager->UnlockNextBoss();
    gameManager->ChangeStrength(reward);
    Logger().Info("Победа над боссом {}: +{} силы.", bossNumber, reward);
    if (victorySoundSource) {
        victorySoundSource->Play();
    } else {
        Logger().Error("Audio Source для звука победы не назначен!");
    }
}

void BossBattleManager::ReturnToBossSelection() {
    // EndBattle left the scale at zero, so game time is set going again before the next scene
    // loads.
    Time().timeScale = 1;
    GetWorld().LoadScene(SELECTION_SCENE);
}

void BossBattleManager::RepeatBattle() {
    // Boss() is also null without a game manager, so this one check covers every use of it below.
    if (Boss() == nullptr) {
        Logger().Error("Невозможно повторить бой: номер босса {} недопустим или GameManager не назначен!", bossNumber);
        return;
    }
    const int32_t cost = Boss()->energyCost;
    // Exact change is enough: with a cost of 10, an energy of 10 passes and drops to 0, while 9
    // brings up the panel and changes nothing else.
    if (gameManager->playerEnergy < cost) {
        Logger().Info("BossBattleManager: Недостаточно энергии для повторного боя!");
        ShowNoEnergyPanel();
        return;
    }
    gameManager->ChangeEnergy(-cost);
    RestartBattle();
    Logger().Info("BossBattleManager: Повторный бой начат.");
    // The panel may still be up from an earlier refusal, if the player has gained energy since.
    if (noEnergyPanel) {
        noEnergyPanel->SetActive(false);
    }
}

void BossBattleManager::ShowNoEnergyPanel() {
    if (!noEnergyPanel) {
        Logger().Warning("BossBattleManager: Попытка показать панель 'Нет энергии', но ссылка на нее равна null!");
        return;
    }
    noEnergyPanel->SetActive(true);
    Logger().Info("BossBattleManager: Панель 'Нет энергии' показана.");
}

// Resets the fight inside the loaded scene. Start does not run again, so the boss number, the
// maximum health and the button subscriptions from the first round stay in force.
void BossBattleManager::RestartBattle() {
    // After a defeat the timer is at or below zero, and without this reset the first frame would
    // end the new fight at once.
    battleTimer = BATTLE_SECONDS;
    bossHealth = maxHealth;
    UpdateHealthBar();
    UpdateHealthText();
    // A victory has raised the strength since the label was last written.
    UpdatePlayerStrengthText();
    CalmBoss("Корутина эффекта удара по боссу остановлена при перезапуске боя.",
             "Transform босса сброшен в оригинальное состояние для перезапуска боя.");
    // EndBattle stopped the previous run, so this starts a new one with its full count of hits.
    // Its waits are in game time, which moves again once the scale is restored below.
    RestartAutoClicker();
    isBattleOver = false;
    Time().timeScale = 1;
    if (battleResultPanel) {
        battleResultPanel->SetActive(false);
    }
    HideTitle(textWin);
    HideTitle(textLose);
}

void BossBattleManager::RestartAutoClicker() {
    if (!gameManager) {
        Logger().Error("BossBattleManager: GameManager не найден при попытке запустить автокликер для повторного боя!");
    } else if (!gameManager->autoClickerScript) {
        Logger().Warning(
            "BossBattleManager: GameManager найден, но ссылка на AutoClicker Script не назначена "
            "при попытке запустить автокликер для повторного боя!");
    } else {
        // Goes through the game manager's link, because the clicker is not part of the battle
        // scene.
        gameManager->autoClickerScript->StartAutoClicker();
        Logger().Info("BossBattleManager: Автокликер запущен для повторного боя.");
    }
}

}  // namespace clicker
