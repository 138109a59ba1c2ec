/*
 * The first instance stays across scenes, while the labels and panels it points to belong to the
 * current scene. So each scene load reads the progress again, looks the elements up by name, calls
 * UpdateStatsUI and checks the connection. In between, each frame regenerates energy and watches
 * the connection. LoadScene and StartBattle move on to another scene, and StartBattle also takes
 * the energy and records the boss for the battle scene to read.
 */
#include "core/game_manager.h"

#include "core/scene_names.h"
#include "platform/world.h"

namespace clicker {
namespace {

// Null both for a missing node and for a node with no label.
TextLabel* FindActiveLabel(const World& world, std::string_view name) {
    const SceneNode* node = world.FindNode(name);
    return node != nullptr ? node->Get<TextLabel>() : nullptr;
}

TextLabel* FindLabelBelow(SceneNode& top, std::string_view name) {
    for (const SceneNode* node : top.Subtree()) {
        // A node with the right name but no label doesn't end the search.
        if (node->Name() == name && node->Get<TextLabel>() != nullptr) {
            return node->Get<TextLabel>();
        }
    }
    return nullptr;
}

// Hiding on lookup means a scene starts with the panel down, however it was laid out.
SceneNode* FindAndHidePanel(const SceneNode& canvas, std::string_view name) {
    SceneNode* panel = canvas.FindChild(name);
    if (panel != nullptr) {
        panel->SetActive(false);
    }
    return panel;
}

}  // namespace

void GameManager::OnCreated() {
    // Another manager is already in the world, so this one is a duplicate. It must return before
    // loading progress, or two managers could credit the same offline energy.
    if (GetWorld().Find<GameManager>() != this) {
        Node().Destroy();
        return;
    }
    Node().KeepAcrossScenes();
    // This comes before the offline gain, which is worked out from the current energy.
    LoadProgress();
    CalculateOfflineEnergyRegen();
    Logger().Info("GameManager инициализирован!");
}

void GameManager::OnEnabled() {
    GetWorld().onSceneLoaded.Add(*this, &GameManager::OnSceneLoaded);
}

void GameManager::OnDisabled() {
    GetWorld().onSceneLoaded.Remove(*this, &GameManager::OnSceneLoaded);
}

void GameManager::OnFrame() {
    RegenerateEnergy();
    WatchConnection();
}

void GameManager::OnSceneLoaded(const std::string& sceneName) {
    Logger().Info("GameManager: Загружена сцена: {}", sceneName);
    LoadProgress();
    FindUIElements();
    Logger().Info(
        "GameManager: FindUIElements завершен в сцене {}. StrengthText найден: {}, EnergyText найден: {}, "
        "CoinsText найден: {}, NoInternetPanel найден: {}",
        sceneName, TrueOrFalse(strengthText), TrueOrFalse(energyText), TrueOrFalse(coinsText),
        TrueOrFalse(noInternetPanel));
    UpdateStatsUI();
    Logger().Info("GameManager: UpdateStatsUI вызван в OnSceneLoaded.");
    // FindUIElements has just hidden the connection panel, so this check must come after it, to
    // bring the panel back if the device is offline.
    CheckInternetAndHandleUI();
}

void GameManager::FindUIElements() {
    const SceneNode* canvas = GetWorld().FindNode("Canvas");
    canvasTransform = canvas != nullptr ? &canvas->GetTransform() : nullptr;
    if (!canvasTransform) {
        Logger().Error("GameManager: Canvas не найден на текущей сцене! UI элементы и панели не будут найдены.");
    }
    // These three are looked up through the world and not below the Canvas, so a missing Canvas
    // doesn't stop the search for them.
    strengthText = FindActiveLabel(GetWorld(), "StrengthText");
    energyText = FindActiveLabel(GetWorld(), "EnergyText");
    coinsText = FindActiveLabel(GetWorld(), "CoinsText");
    FindCanvasElements();
    ReportUIElements();
}

void GameManager::FindCanvasElements() {
    if (!canvasTransform) {
        // Cleared so that nothing found in an earlier scene stays in use.
        energyTimerText = {};
        noInternetPanel = {};
        currentSceneNoEnergyPanel = {};
        Logger().Warning("GameManager: Панели не могут быть найдены, потому что Canvas не найден.");
        return;
    }
    SceneNode& canvas = canvasTransform->Node();
    energyTimerText = FindLabelBelow(canvas, "EnergyTimerText");
    noInternetPanel = FindAndHidePanel(canvas, "NoInternetPanel");
    if (!noInternetPanel) {
        Logger().Warning(
            "GameManager: NoInternetPanel не найден в Canvas! Уведомление об отсутствии интернета не будет показано.");
    }
    currentSceneNoEnergyPanel = FindAndHidePanel(canvas, "NoEnergyPanel");
    if (!currentSceneNoEnergyPanel) {
        Logger().Warning(
            "GameManager: NoEnergyPanel не найден в Canvas! Уведомление о нехватке энергии не будет показано.");
    }
}

void GameManager::ReportUIElements() const {
    // The parameter is auto because the elements are two types of reference, to labels and to
    // scene nodes.
    const auto warnIfMissing = [this](const auto& element, std::string_view message) {
        if (!element) {
            Logger().Warning("{}", message);
        }
    };
    warnIfMissing(strengthText, "GameManager: Текстовое поле StrengthText не найдено на текущей сцене!");
    warnIfMissing(energyText, "GameManager: Текстовое поле EnergyText не найдено на текущей сцене!");
    warnIfMissing(coinsText, "GameManager: Текстовое поле CoinsText не найдено на текущей сцене!");
    warnIfMissing(
        energyTimerText,
        "GameManager: Текстовое поле EnergyTimerText не найдено на текущей сцене или в Canvas среди потомков!");
    warnIfMissing(noInternetPanel, "GameManager: NoInternetPanel не был найден.");
    warnIfMissing(currentSceneNoEnergyPanel, "GameManager: NoEnergyPanel не был найден.");
    Logger().Info(
        "GameManager: FindUIElements завершен в сцене {}. "
        "StrengthText найден: {}, EnergyText найден: {}, CoinsText найден: {}, "
        "EnergyTimerText найден: {}, NoInternetPanel найден: {}, NoEnergyPanel найден: {}",
        GetWorld().SceneName(), TrueOrFalse(strengthText), TrueOrFalse(energyText), TrueOrFalse(coinsText),
        TrueOrFalse(energyTimerText), TrueOrFalse(noInternetPanel), TrueOrFalse(currentSceneNoEnergyPanel));
}

void GameManager::LoadScene(const std::string& sceneName) {
    if (!IsConnected()) {
        Logger().Info("GameManager: Невозможно загрузить сцену - нет интернета.");
        // Shows the panel at once, without waiting for the periodic check.
        CheckInternetAndHandleUI();
        return;
    }
    Logger().Info("GameManager: Загрузка сцены: {}", sceneName);
    GetWorld().LoadScene(sceneName);
}

// A refused start costs nothing, because the energy is taken only after the table, connection,
// unlock and energy checks have all passed.
void GameManager::StartBattle(int32_t bossNumber) {
    const BossData* boss = FindBoss(bossNumber);
    if (boss == nullptr) {
        Logger().Error("GameManager: Босса {} нет в таблице! Бой не начат.", bossNumber);
        return;
    }
    if (!IsConnected()) {
        Logger().Info("GameManager: Невозможно начать бой - нет интернета.");
        CheckInternetAndHandleUI();
        return;
    }
    if (unlockedBosses < bossNumber) {
        Logger().Info("GameManager: Босс заблокирован!");
        return;
    }
    // A boss that costs 10 can be fought with exactly 10 energy, which leaves 0.
    if (playerEnergy < boss->energyCost) {
        Logger().Info("GameManager: Недостаточно энергии!");
        ShowNoEnergyPanel();
        return;
    }
    ChangeEnergy(-boss->energyCost);
    Logger().Info("GameManager: Начат бой с боссом {}", bossNumber);
    // Written before the scene loads, because BossHealthBar reads it in Start.
    currentBossNumber = bossNumber;
    GetWorld().LoadScene(BATTLE_SCENE);
}

void GameManager::ShowNoEnergyPanel() {
    if (!currentSceneNoEnergyPanel) {
        Logger().Warning("GameManager: Попытка показать панель 'Нет энергии', но ссылка на нее равна null!");
        return;
    }
    currentSceneNoEnergyPanel->SetActive(true);
    Logger().Info("GameManager: Панель 'Нет энергии' показана.");
}

}  // namespace clicker
