/*
 * Checks the cards that offer bosses and the rules for starting a battle. The manager reads a boss
 * number from each card's name and sets its text, lock and icon, while the card's handler starts
 * the battle with the number it was given. GameManager then decides from the unlocked count, the
 * energy and the connection whether the battle scene loads. Some tests go through taps and others
 * call StartBattle directly, which reaches numbers that no card offers.
 */
#include "battle/battle_button_handler.h"
#include "battle/boss_button_manager.h"
#include "battle/boss_category_button_handler.h"
#include "game_fixture.h"

namespace clicker {
namespace {

class SelectionTest : public GameTest {
protected:
    // A card for each name; the first starts a battle against boss 1, the second against boss 2, and so on.
    void LaunchWithCards(const std::vector<std::string>& names) {
        // The names are copied because the scene is built after this call and again at each load.
        DefineScene("Cards", [this, names](SceneNode& canvas) {
            auto& manager = canvas.Add<BossButtonManager>();
            manager.strengthRewardIcons = {canvas.Add<Image>("fist")};
            for (int32_t boss = 1; const std::string& name : names) {
                SceneNode& card = AddButton(canvas, name).Node();
                // This text remains only on a card that the manager skips.
                card.Add<TextLabel>().text = "untouched";
                card.AddChild(fmt::format("ImageBlock ({})", boss));
                card.AddChild("StrengthIcon").Add<Image>();
                // The handler's number follows the position, while the manager goes by the name,
                // so the two differ when a test names its cards out of order.
                card.Add<BattleButtonHandler>(boss++);
                manager.bossPanels.emplace_back(card);
            }
            AddButton(canvas, "Category").Node().Add<BossCategoryButtonHandler>().targetBossSceneName = "BossSelection";
        });
        // The new scene is known only from the next launch on, and going through the menu creates
        // the persistent objects first.
        Launch("Menu");
        Load("Cards");
    }

    void ExpectNoBattle() {
        // A scene change that was asked for would show after this frame.
        Frame();
        EXPECT_EQ(world->SceneName(), "Menu");
        EXPECT_EQ(GameManager::currentBossNumber, 1);
        EXPECT_THAT(storage.writes, IsEmpty());
    }
};

TEST_F(SelectionTest, CardsShowTheirRewardOrTheirLockInTheCurrentLanguage) {
    LaunchWithCards({"Card (1)", "Card (2)"});
    EXPECT_EQ(Text("Card (1)"), "Приз: +25");
    EXPECT_TRUE(Get<Button>("Card (1)").interactable);
    EXPECT_FALSE(IsShown("ImageBlock (1)"));
    EXPECT_EQ(Get<Image>("StrengthIcon").picture, "fist");
    EXPECT_EQ(Text("Card (2)"), "Заперт");
    EXPECT_FALSE(Get<Button>("Card (2)").interactable);
    EXPECT_TRUE(IsShown("ImageBlock (2)"));
    // Both cards have a child of this name, so the second is reached through its card.
    EXPECT_FALSE(Node("Card (2)").FindChild("StrengthIcon")->IsActiveSelf());

    LocalizationManager::Instance->SetLanguage(Language::English);
    EXPECT_EQ(Text("Card (1)"), "Reward: +25");
    EXPECT_EQ(Text("Card (2)"), "Closed");

    // Without the manager the cards fall back to built-in texts. These differ from the fixture's
    // Russian table, which shows where they come from.
    Node("LocalizationManager").Destroy();
    Frame();
    Get<BossButtonManager>("Canvas").UpdateButtons();
    EXPECT_EQ(Text("Card (1)"), "Награда: +25");
    EXPECT_EQ(Text("Card (2)"), "Закрыт");
}

TEST_F(SelectionTest, TheLastParenthesesOfANameGiveTheBoss) {
    // With 34 unlocked, card 34 passes the lock but has no entry in the table and shows the data
    // error, while card 40 is still locked.
    storage.values = {{"UnlockedBosses", 34}};
    const std::string broken = "Ошибка данных босса";
    // In "Card (2) (+5)x" the last pair gives 5, in spite of the sign and the text after it.
    // Spaces inside the parentheses are accepted as well. -1 ends like a name without a number:
    // the card is left alone.
    for (const auto& [name, text] : std::map<std::string, std::string>{{"Card ( 30 )", "Приз: +111,000"},
                                                                       {"Card (2) (+5)x", "Приз: +400"},
                                                                       {"Card (40)", "Заперт"},
                                                                       {"Card (34)", broken},
                                                                       {"Card (0)", broken},
                                                                       {"Card (-2147483648)", broken},
                                                                       {"Card (-1)", "untouched"},
                                                                       {"Card ()", "untouched"},
                                                                       {"Card )3(", "untouched"},
                                                                       {"Card 3)", "untouched"}}) {
        LaunchWithCards({name, "Next (1)"});
        const bool isFaulty = text == broken || text == "untouched";
        EXPECT_EQ(Text(name), text) << name;
        // A faulty card must not keep the next one from being filled in.
        EXPECT_EQ(Text("Next (1)"), "Приз: +25") << name;
        EXPECT_EQ(Get<Button>(name).interactable, text != broken && text != "Заперт") << name;
        EXPECT_THAT(TakeProblems(), SizeIs(isFaulty ? 1 : 0)) << name;
    }
}

TEST_F(SelectionTest, ADoubleTapPaysOnceAndTheLastEnergyIsEnough) {
    // A battle costs 2, so an energy of 2 is just enough and ends at 0.
    for (const int32_t energy : {2, 50}) {
        storage.values = {{"UnlockedBosses", 2}, {"PlayerEnergy", energy}};
        LaunchWithCards({"Card (1)", "Card (2)"});
        const Vec2 card = At("Card (2)");
        // Both taps are sent together, so the second can arrive before the scene has changed. One
        // write with the price taken once shows that it had no effect.
        Send({Press(card), Release(card), Press(card), Release(card)});
        EXPECT_EQ(world->SceneName(), "BossBattle");
        EXPECT_EQ(GameManager::currentBossNumber, 2);
        EXPECT_TRUE(WroteOnce({{"PlayerEnergy", energy - 2}}));
    }
}

TEST_F(SelectionTest, ALockIsSilentWhileALackOfEnergyOrConnectionShowsItsPanel) {
    storage.values = {{"UnlockedBosses", 2}, {"PlayerEnergy", 1}};
    Launch("Menu");
    // Boss 3 is locked and the energy is too low as well. No panel appears, so the lock is checked
    // before the energy.
    Game().StartBattle(3);
    EXPECT_FALSE(IsShown("NoEnergyPanel"));
    Game().StartBattle(2);
    EXPECT_TRUE(IsShown("NoEnergyPanel"));
    // The energy is still too low, yet the missing connection must get its own panel.
    network.isOnline = false;
    Game().StartBattle(1);
    EXPECT_TRUE(IsShown("NoInternetPanel"));
    ExpectNoBattle();
}

TEST_F(SelectionTest, ABossOutsideTheTableIsAnErrorAndChangesNothing) {
    storage.values = {{"UnlockedBosses", 34}};
    Launch("Menu");
    // INT32_MAX is also above the unlocked count, yet it gives an error and not the silence of a
    // lock, so the table is checked first.
    for (const int32_t boss : {0, -1, 34, INT32_MIN, INT32_MAX}) {
        Game().StartBattle(boss);
        EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("error"))) << boss;
        ExpectNoBattle();
    }
}

TEST_F(SelectionTest, ACategoryOpensOnlyWhileConnected) {
    LaunchWithCards({"Card (1)"});
    network.isOnline = false;
    Tap("Category");
    EXPECT_EQ(world->SceneName(), "Cards");
    EXPECT_TRUE(IsShown("NoInternetPanel"));

    network.isOnline = true;
    Frame();
    Tap("Category");
    EXPECT_EQ(world->SceneName(), "BossSelection");
}

}  // namespace
}  // namespace clicker
