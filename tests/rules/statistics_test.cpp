/*
 * Checks how GameManager loads, changes, saves and resets the player's numbers. Tests put values
 * into the fake storage, launch the menu, change a number, and compare the labels with what was
 * written. Later tests cover saves that fail, scene loads that bring second copies of the
 * persistent objects, and a full reset. Launching again reads whatever storage then holds, which
 * is how a test carries progress into a new start.
 */
#include "core/debug_tools.h"
#include "game_fixture.h"

namespace clicker {
namespace {

using StatisticsTest = GameTest;

TEST_F(StatisticsTest, AFirstStartShowsTheDefaultsAndStoresNothing) {
    Launch("Menu");
    EXPECT_EQ(Text("StrengthText"), "100");
    EXPECT_EQ(Text("EnergyText"), "100");
    EXPECT_EQ(Text("CoinsText"), "0");
    EXPECT_EQ(Game().fartAttackCount, 1);
    EXPECT_EQ(Game().unlockedBosses, 1);
    EXPECT_THAT(storage.writes, IsEmpty());
}

// Limits apply to changes and not to loading, so energy above 1000 and negative coins are shown as
// stored.
TEST_F(StatisticsTest, StoredValuesLoadUnlimitedAndOnlyStrengthShowsSeparators) {
    storage.values = {{"PlayerStrength", 1'234'567}, {"PlayerEnergy", 1200}, {"Coins", -12'345}};
    Launch("Menu");
    EXPECT_EQ(Text("StrengthText"), "1,234,567");
    EXPECT_EQ(Text("EnergyText"), "1200");
    EXPECT_EQ(Text("CoinsText"), "-12345");
    EXPECT_THAT(logged.infos, Contains("GameManager: Сила загружена: 1234567"));
}

TEST_F(StatisticsTest, EachChangeKeepsItsLimitsNeverWrapsAndIsSavedAtOnce) {
    struct Case {
        const char* key;
        void (GameManager::*change)(int32_t);
        int32_t before, amount, after;
    };
    // A gain of energy stops at 1000 and a loss at 0, but a change in the right direction does not
    // snap a value that is already outside: 1200 - 1 gives 1199 and -5 + 1 gives -4. Strength has
    // no limits but those of int32_t, where it stops instead of wrapping. ChangeCoins stops at 0,
    // while AddCoins lets 5 - 10 become -5.
    for (const Case& c : std::vector<Case>{
             {"PlayerEnergy", &GameManager::ChangeEnergy, 990, 50, 1000},
             {"PlayerEnergy", &GameManager::ChangeEnergy, 3, -5, 0},
             {"PlayerEnergy", &GameManager::ChangeEnergy, 1200, 1, 1000},
             {"PlayerEnergy", &GameManager::ChangeEnergy, 1200, -1, 1199},
             {"PlayerEnergy", &GameManager::ChangeEnergy, -5, 1, -4},
             {"PlayerEnergy", &GameManager::ChangeEnergy, 5, INT32_MAX, 1000},
             {"PlayerStrength", &GameManager::ChangeStrength, INT32_MAX - 1, 25, INT32_MAX},
             {"PlayerStrength", &GameManager::ChangeStrength, -2, INT32_MIN, INT32_MIN},
             {"Coins", &GameManager::ChangeCoins, 5, -10, 0},
             {"Coins", &GameManager::ChangeCoins, 5, INT32_MAX, INT32_MAX},
             {"Coins", &GameManager::AddCoins, 5, -10, -5},
             {"Coins", &GameManager::AddCoins, 5, INT32_MAX, INT32_MAX},
             {"FartAttackCount", &GameManager::ChangeFartAttackCount, 1, -2, 0},
             {"FartAttackCount", &GameManager::ChangeFartAttackCount, 2, INT32_MAX, INT32_MAX},
         }) {
        storage.values = {{c.key, c.before}};
        Launch("Menu");
        (Game().*c.change)(c.amount);
        EXPECT_TRUE(WroteOnce({{c.key, c.after}})) << c.before << " + " << c.amount;
    }
}

TEST_F(StatisticsTest, OnlyTheFirstVictoryOverABossUnlocksEvenPastTheLastOne) {
    storage.values = {{"UnlockedBosses", 33}};
    Launch("Menu");
    Game().StartBattle(33);
    // Leaves only the writes of the victory itself to be compared.
    storage.writes.clear();
    Game().UnlockNextBoss();
    EXPECT_TRUE(WroteOnce({{"UnlockedBosses", 34}, {"Boss_33_Defeated", 1}}));

    // The new start reads Boss_33_Defeated from storage, so a second victory over the same boss
    // leaves the count at 34.
    Launch("Menu");
    Game().StartBattle(33);
    Game().UnlockNextBoss();
    EXPECT_EQ(Game().unlockedBosses, 34);
}

TEST_F(StatisticsTest, ProgressThatCouldNotBeSavedOutlastsASceneLoad) {
    Launch("Menu");
    storage.isFull = true;
    // The save fails with one reported problem, but the new value stays in memory and is still
    // there after the scene load.
    Game().ChangeCoins(7);
    EXPECT_THAT(TakeProblems(), SizeIs(1));
    Load("BossSelection");
    EXPECT_EQ(Text("CoinsText"), "7");

    storage.isFull = false;
    // Quitting saves again, and now that there is room the 7 coins arrive in storage.
    world->Quit();
    EXPECT_EQ(storage.Int("Coins"), 7);
}

TEST_F(StatisticsTest, CopiesOfThePersistentObjectsGiveWayToTheFirst) {
    // Loading this scene creates a second set of objects beside the ones that outlive scene loads.
    DefineScene("Again", [&](SceneNode&) { AddPersistentObjects(); });
    Launch("Menu");
    const Ref<GameManager> first = Game();
    Load("Again");
    EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("warning: LocalizationManager: Обнаружен дубликат"),
                                            StartsWith("warning: AutoClicker: Найден дубликат")));
    // Compares identities and not just counts, since keeping the newcomer would also leave one
    // object but break references to the first.
    EXPECT_THAT(world->FindAll<GameManager>(), ElementsAre(first.Get()));
    EXPECT_THAT(world->FindAll<AutoClicker>(), ElementsAre(first->autoClickerScript.Get()));
    EXPECT_THAT(world->FindAll<LocalizationManager>(), ElementsAre(LocalizationManager::Instance.Get()));
}

TEST_F(StatisticsTest, AResetForgetsEveryKeyWithTheNextSave) {
    storage.values = {{"Coins", 5}, {"PlayerStrength", 900}, {"Boss_1_Defeated", 1}, {"GameVolume", 0.5}};
    Launch("Menu");
    Game().ResetProgress();
    EXPECT_EQ(Text("StrengthText"), "100");
    // The reset changes only memory; storage keeps the old values until something saves.
    EXPECT_THAT(storage.writes, IsEmpty());

    Game().Add100Coins();
    // The save replaces the whole store, so the boss record and even the volume setting are gone,
    // and the other numbers return at their defaults.
    EXPECT_EQ(storage.values, (PreferenceValues{{"Coins", 100},
                                                {"FartAttackCount", 1},
                                                {"PlayerEnergy", 100},
                                                {"PlayerStrength", 100},
                                                {"UnlockedBosses", 1}}));
}

TEST_F(StatisticsTest, TheDevelopersCoinsStopAtZero) {
    storage.values = {{"Coins", 20}};
    LaunchMenu([](SceneNode& canvas) { canvas.Add<DebugTools>(); });
    // 20 - 50 ends at 0 here, unlike GameManager::AddCoins, which goes below zero.
    Get<DebugTools>("Canvas").AddCoins(-50);
    EXPECT_EQ(Text("CoinsText"), "0");
}

}  // namespace
}  // namespace clicker
