// The one owner of the player's progress. It lives for the whole run, refills energy and guards the way into a battle.
#pragma once

#include <string>
#include <vector>

#include "core/boss_data.h"
#include "platform/ui/text_label.h"

namespace clicker {

class AutoClicker;

class GameManager final : public Component {
public:
    static constexpr int32_t ENERGY_PURCHASE_LIMIT = 1000;

    // The boss of the current or last battle. Only StartBattle writes it.
    static inline int32_t currentBossNumber = 1;

    // Anyone may read the statistics; they change through the operations below, each of which saves them all.
    int32_t playerStrength = 100;
    int32_t playerEnergy = 100;
    int32_t maxEnergy = 100;  // Where regeneration stops; purchases go beyond it.
    int32_t coins = 0;
    int32_t fartAttackCount = 0;
    int32_t unlockedBosses = 1;
    std::vector<BossData> bossData{BOSS_TABLE.begin(), BOSS_TABLE.end()};
    Ref<AutoClicker> autoClickerScript;

    void LoadProgress();
    void SaveProgress();
    void UpdateStatsUI();

    // A gain stops at ENERGY_PURCHASE_LIMIT, a loss at 0.
    void ChangeEnergy(int32_t amount);
    void ChangeStrength(int32_t amount);
    // The balance stops at 0.
    void ChangeCoins(int32_t amount);
    // The balance has no floor.
    void AddCoins(int32_t amount);
    void ChangeFartAttackCount(int32_t amount);
    // Counts only the first victory over the current boss.
    void UnlockNextBoss();
    int32_t GetCoins() const { return coins; }
    // Null for a number outside the table.
    const BossData* FindBoss(int32_t bossNumber) const;

    // Both refuse while the device is offline.
    void LoadScene(const std::string& sceneName);
    void StartBattle(int32_t bossNumber);

    // Developer commands.
    void Add100Coins();
    void ResetProgress();

private:
    static constexpr float ENERGY_REGEN_INTERVAL = 60;
    static constexpr float INTERNET_CHECK_INTERVAL = 3;
    static constexpr auto LAST_EXIT_TIME_KEY = "LastExitTime";

    // game_manager.cpp: the life cycle and the current scene.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnSceneLoaded(const std::string& sceneName);
    void FindUIElements();
    void FindCanvasElements();
    void ReportUIElements() const;
    void ShowNoEnergyPanel();

    // game_manager_connectivity.cpp
    bool IsConnected() const;
    bool IsNoInternetPanelShown() const;
    void WatchConnection();
    void CheckInternetAndHandleUI();
    void OpenGate();
    void CloseGate();

    // game_manager_energy.cpp
    void OnPaused(bool paused) override;
    void OnQuit() override;
    void RegenerateEnergy();
    void CalculateOfflineEnergyRegen();
    std::optional<Instant> LoadExitTime() const;
    void SaveExitTime();

    Ref<TextLabel> strengthText;
    Ref<TextLabel> energyText;
    Ref<TextLabel> coinsText;
    Ref<TextLabel> energyTimerText;
    float energyRegenTimer = 0;  // Seconds of real time towards the next point.
    Ref<SceneNode> noInternetPanel;
    bool isGamePausedDueToNoInternet = false;  // The gate froze game time, and owes its return.
    float internetCheckTimer = 0;              // Seconds of game time since the last periodic check.
    Ref<SceneNode> currentSceneNoEnergyPanel;
    Ref<Transform> canvasTransform;
};

}  // namespace clicker
