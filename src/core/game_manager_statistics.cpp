// The statistics: loading, saving, showing and changing them.
#include "core/game_manager.h"
#include "platform/saturate.h"
#include "platform/text.h"

namespace clicker {
namespace {

// Loading, saving and resetting all loop over these rows, so a statistic added here takes part in
// all three with no further code.
struct Statistic {
    int32_t GameManager::*field;
    // The name in the store. Under a changed key, existing progress reads as absent and falls back
    // to firstValue.
    const char* key;
    // absentMessage repeats this number as plain text, so the two must change together.
    int32_t firstValue;
    const char* loadedMessage;
    const char* absentMessage;
};

constexpr auto STATISTICS = std::to_array<Statistic>({
    {&GameManager::unlockedBosses, "UnlockedBosses", 1, "GameManager: Боссы загружены",
     "GameManager: Данные о разблокированных боссах не найдены. Установлено значение 1."},
    {&GameManager::playerStrength, "PlayerStrength", 100, "GameManager: Сила загружена",
     "GameManager: Данные о силе не найдены. Установлено значение 100."},
    {&GameManager::playerEnergy, "PlayerEnergy", 100, "GameManager: Энергия загружена",
     "GameManager: Данные об энергии не найдены. Установлено значение 100."},
    {&GameManager::coins, "Coins", 0, "GameManager: Монеты загружены",
     "GameManager: Данные о монетах не найдены. Установлено значение 0."},
    {&GameManager::fartAttackCount, "FartAttackCount", 1, "GameManager: Удары 'пердёж' загружены",
     "GameManager: Данные об ударах 'пердёж' не найдены. Установлено значение 1."},
});

}  // namespace

// Takes each stored value as it stands, without the bounds that the Change methods apply, and
// leaves the labels to UpdateStatsUI.
void GameManager::LoadProgress() {
    Logger().Info("GameManager: LoadProgress вызван.");
    for (const Statistic& statistic : STATISTICS) {
        this->*statistic.field = Store().GetInt(statistic.key, statistic.firstValue);
        // The value alone cannot tell the cases apart: a stored strength of 100 equals the first
        // value, yet counts as loaded.
        if (Store().HasKey(statistic.key)) {
            Logger().Info("{}: {}", statistic.loadedMessage, this->*statistic.field);
        } else {
            Logger().Info("{}", statistic.absentMessage);
        }
    }
}

// Sets every row first and saves once, which also covers a key that the caller set just before, as
// UnlockNextBoss does.
void GameManager::SaveProgress() {
    for (const Statistic& statistic : STATISTICS) {
        Store().SetInt(statistic.key, this->*statistic.field);
    }
    Store().Save();
    Logger().Info("GameManager: Прогресс сохранён: {} боссов, монет: {}, ударов 'пердёж': {}", unlockedBosses, coins,
                  fartAttackCount);
}

// A scene may lack some of these labels, so each null one is skipped by itself.
void GameManager::UpdateStatsUI() {
    Logger().Info("GameManager: UpdateStatsUI вызван.");
    if (strengthText) {
        strengthText->text = WithThousands(playerStrength);
        Logger().Info("GameManager: Обновлен текст силы (с запятыми): {}", strengthText->text);
    }
    if (energyText) {
        energyText->text = std::to_string(playerEnergy);
        Logger().Info("GameManager: Обновлен текст энергии: {}", playerEnergy);
    }
    if (coinsText) {
        coinsText->text = std::to_string(coins);
        Logger().Info("GameManager: Обновлен текст монет: {}", coins);
    }
}

void GameManager::ChangeEnergy(int32_t amount) {
    const int32_t sum = SaturatingAdd(playerEnergy, amount);
    // A gain stops at the purchase limit and a loss stops at 0: energy 30 changed by -50 sums to
    // -20 and becomes 0. maxEnergy bounds nothing here; it is only logged.
    playerEnergy = amount > 0 ? std::min(sum, ENERGY_PURCHASE_LIMIT) : std::max(sum, 0);
    Logger().Info("GameManager: Энергия изменена на {}. Текущая энергия: {}/{} (Лимит покупки: {})", amount,
                  playerEnergy, maxEnergy, ENERGY_PURCHASE_LIMIT);
    UpdateStatsUI();
    SaveProgress();
}

void GameManager::ChangeStrength(int32_t amount) {
    playerStrength = SaturatingAdd(playerStrength, amount);
    Logger().Info("GameManager: Сила изменена на {}. Текущая сила: {}", amount, playerStrength);
    UpdateStatsUI();
    SaveProgress();
}

void GameManager::ChangeCoins(int32_t amount) {
    // Spending 50 out of 30 leaves 0 and is not refused, so a caller that must refuse has to
    // compare first.
    coins = std::max(SaturatingAdd(coins, amount), 0);
    Logger().Info("GameManager: Монеты изменены на {}. Текущие монеты: {}", amount, coins);
    UpdateStatsUI();
    SaveProgress();
}

// Has no floor at 0, unlike ChangeCoins, so the amount should not be negative.
void GameManager::AddCoins(int32_t amount) {
    coins = SaturatingAdd(coins, amount);
    Logger().Info("Монеты добавлены! Текущее количество: {}", coins);
    UpdateStatsUI();
    SaveProgress();
}

void GameManager::ChangeFartAttackCount(int32_t amount) {
    fartAttackCount = std::max(SaturatingAdd(fartAttackCount, amount), 0);
    Logger().Info("GameManager: Удары 'пердёж' изменены на {}. Текущие удары: {}", amount, fartAttackCount);
    // The labels are not refreshed, because UpdateStatsUI shows no attack count.
    SaveProgress();
}

// Raises the count once per boss number, however often that boss is beaten. For boss 3 the mark is
// "Boss_3_Defeated"; when it exists, nothing changes.
void GameManager::UnlockNextBoss() {
    const std::string key = fmt::format("Boss_{}_Defeated", currentBossNumber);
    if (Store().HasKey(key)) {
        Logger().Info("GameManager: Босс {} уже побежден ранее.", currentBossNumber);
        return;
    }
    // Set before SaveProgress, so that one save covers both the mark and the new count.
    Store().SetInt(key, 1);
    unlockedBosses = SaturatingAdd(unlockedBosses, 1);
    SaveProgress();
    Logger().Info("GameManager: Разблокирован босс {}", unlockedBosses);
}

// Boss numbers start at 1 and indexes at 0, so boss 1 is bossData[0]. Zero, negative and too large
// numbers give null, which callers must check.
const BossData* GameManager::FindBoss(int32_t bossNumber) const {
    return bossNumber >= 1 && bossNumber <= std::ssize(bossData) ? &bossData[bossNumber - 1] : nullptr;
}

void GameManager::Add100Coins() {
    ChangeCoins(100);
    Logger().Info("GameManager: Добавлено 100 монет (ContextMenu).");
}

void GameManager::ResetProgress() {
    // Removes every key and not just the statistics, so the defeat marks go too and bosses can
    // raise the count again. The first values are not written back, because LoadProgress gives the
    // same ones for absent keys.
    Store().DeleteAll();
    for (const Statistic& statistic : STATISTICS) {
        this->*statistic.field = statistic.firstValue;
    }
    UpdateStatsUI();
    Logger().Info("GameManager: Прогресс полностью сброшен (ContextMenu)!");
}

}  // namespace clicker
