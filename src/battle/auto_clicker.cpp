/*
 * Hits the boss on a timer for up to the length of one battle. The surviving instance registers
 * itself with the game manager, and battles start and stop it through that link. Each scene load
 * ends a leftover run and looks up the battle and the text area anew, as both belong to the scene.
 * A run is one routine that counts its own hits, and isRunning tells whether it is under way. A
 * battle has to start its run after the scene-load handler, which would otherwise stop it.
 */
#include "battle/auto_clicker.h"

#include "battle/boss_battle_manager.h"
#include "battle/damage.h"
#include "battle/floating_number.h"
#include "platform/world.h"

namespace clicker {

void AutoClicker::OnCreated() {
    // A second instance leaves here, before it could overwrite the link that the game manager
    // holds to the first.
    if (GetWorld().FindAll<AutoClicker>().size() > 1) {
        Logger().Warning("AutoClicker: Найден дубликат AutoClickerObject. Уничтожаем этот экземпляр.");
        Node().Destroy();
        return;
    }
    Node().KeepAcrossScenes();
    Logger().Info("AutoClicker: Объект AutoClickerObject сделан постоянным.");
    gameManager = GetWorld().Find<GameManager>();
    if (!gameManager) {
        Logger().Error("AutoClicker: GameManager не найден в OnCreated! Автокликер не будет работать правильно.");
        return;
    }
    gameManager->autoClickerScript = this;
    Logger().Info("AutoClicker: Передана ссылка на AutoClickerScript в GameManager.");
}

void AutoClicker::OnEnabled() {
    GetWorld().onSceneLoaded.Add(*this, &AutoClicker::OnSceneLoaded);
}

void AutoClicker::OnDisabled() {
    GetWorld().onSceneLoaded.Remove(*this, &AutoClicker::OnSceneLoaded);
    StopAutoClicker();
}

void AutoClicker::OnDestroyed() {
    StopAutoClicker();
    GetWorld().onSceneLoaded.Remove(*this, &AutoClicker::OnSceneLoaded);
    Logger().Info("AutoClicker: Отписан от события загрузки сцены.");
}

void AutoClicker::OnSceneLoaded(const std::string& sceneName) {
    Logger().Info("AutoClicker: Загружена сцена: {}. Ищем UI элементы автокликера.", sceneName);
    // A battle that was walked out of never stopped its run, and the next one has paid for a whole one.
    if (isRunning) {
        StopAutoClicker();
    }
    FindBattle(sceneName);
    FindSpawnArea(sceneName);
}

void AutoClicker::FindBattle(const std::string& sceneName) {
    bossBattleManager = GetWorld().Find<BossBattleManager>();
    if (bossBattleManager) {
        Logger().Info("AutoClicker: BossBattleManager найден на текущей сцене.");
    } else {
        Logger().Info("AutoClicker: BossBattleManager не найден на сцене {}. Урон от автокликера не будет применяться.",
                      sceneName);
    }
}

void AutoClicker::FindSpawnArea(const std::string& sceneName) {
    const SceneNode* node = GetWorld().FindNode("autoClickFeedbackTextSpawnArea");
    // Assigned even when nothing was found, so that no area from the previous scene is kept.
    autoClickFeedbackTextSpawnArea = node != nullptr ? node->Get<RectArea>() : nullptr;
    if (node == nullptr) {
        Logger().Info(
            "AutoClicker: Объект 'autoClickFeedbackTextSpawnArea' не найден на сцене {}. "
            "Текст урона автокликера не будет отображаться на этой сцене.",
            sceneName);
    } else if (!autoClickFeedbackTextSpawnArea) {
        Logger().Warning(
            "AutoClicker: SceneNode 'autoClickFeedbackTextSpawnArea' найден, но на нем нет компонента RectArea!");
    } else {
        Logger().Info("AutoClicker: Область спавна текста урона найдена на текущей сцене.");
    }
}

void AutoClicker::StartAutoClicker() {
    // The routine reads the player's strength through the game manager, so without one there is
    // nothing to run.
    if (!gameManager) {
        return;
    }
    if (isRunning) {
        Logger().Info("AutoClicker: Автокликер уже запущен.");
        return;
    }
    if (!autoClickDamageTextPrefab || !autoClickFeedbackTextSpawnArea) {
        Logger().Warning(
            "AutoClicker: UI элементы для текста урона не назначены (Prefab: {}, SpawnArea: {}) на текущей сцене. "
            "Автокликер может работать без отображения урона.",
            TrueOrFalse(autoClickDamageTextPrefab), TrueOrFalse(autoClickFeedbackTextSpawnArea));
    }
    isRunning = true;
    autoClickCoroutine = StartRoutine(AutoClickCoroutine());
    Logger().Info("AutoClicker: Автокликер запущен.");
}

void AutoClicker::StopAutoClicker() {
    if (!isRunning) {
        Logger().Info("AutoClicker: Автокликер не был запущен.");
        return;
    }
    StopRoutine(autoClickCoroutine);
    isRunning = false;
    Logger().Info("AutoClicker: Автокликер остановлен.");
}

Routine AutoClicker::AutoClickCoroutine() {
    int32_t clicksMade = 0;
    // 300 hits at 0.1 game seconds each take 30 seconds, the length of a battle. Only hits that
    // are dealt count, so waits without a battle or with the time scale at zero use none of them
    // up.
    while (clicksMade < TOTAL_CLICKS_IN_BATTLE) {
        co_await GameSeconds{AUTO_CLICK_INTERVAL};
        // Checked after each wait, because the reference may have gone empty in the meantime.
        // Without a battle it does not matter, as the game manager is then not used below.
        if (bossBattleManager && !gameManager) {
            Logger().Error("AutoClicker: GameManager стал недоступен во время работы автокликера!");
            StopAutoClicker();
            co_return;
        }
        if (bossBattleManager && Time().timeScale > 0) {
            const int32_t damage = AutoClickDamage(gameManager->playerStrength);
            SpawnAutoClickDamageText(damage);
            // A killing hit comes back to this object through EndBattle and StopAutoClicker, so
            // isRunning may already be false when this call returns.
            bossBattleManager->DealDamageFromAutoClicker(damage);
            ++clicksMade;
        }
    }
    // A run that used up its hits has to clear the flag itself, or the next StartAutoClicker would
    // take it for one still under way and refuse.
    isRunning = false;
    Logger().Info("AutoClicker: Автокликер завершил работу. Сделано кликов: {}.", clicksMade);
}

void AutoClicker::SpawnAutoClickDamageText(int32_t damage) {
    if (autoClickDamageTextPrefab && autoClickFeedbackTextSpawnArea) {
        TextLabel& text = PlaceNumber(*autoClickDamageTextPrefab, *autoClickFeedbackTextSpawnArea, damage);
        text.color = autoClickDamageTextColor;
        StartRoutine(FadeOutAndMoveText(text.Node()));
    }
}

// Not a coroutine itself: it hands on the routine that FloatAway makes, and the caller starts
// that.
Routine AutoClicker::FadeOutAndMoveText(const SceneNode& textObject) {
    return FloatAway(textObject.Get<TextLabel>());
}

}  // namespace clicker
