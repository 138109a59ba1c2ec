/*
 * Checks purchases in the menu shop: prices, the energy limit, labels and sound. Each test stores
 * a starting balance, launches a menu whose canvas holds a ShopManager, calls it directly, and
 * then compares storage writes, label texts, log lines and played sounds.
 */
#include "game_fixture.h"
#include "meta/shop_manager.h"

namespace clicker {
namespace {

class ShopTest : public GameTest {
protected:
    // Replaces all stored values, so the attack count is absent and starts at its default of 1.
    // Sounds from an earlier launch are dropped, but recorded writes are kept.
    void LaunchShop(int32_t coins, int32_t energy = 100) {
        storage.values = {{"Coins", coins}, {"PlayerEnergy", energy}};
        audio.played.clear();
        LaunchMenu([&](SceneNode& canvas) {
            auto& shop = canvas.Add<ShopManager>();
            shop.darkenBackground = AddPanel(canvas, "Backdrop");
            shop.shopPanel = AddPanel(canvas, "Shop");
            shop.coinsText = AddLabel(canvas, "ShopCoins");
            shop.fartAttackCountText = AddLabel(canvas, "ShopCharges");
            shop.purchaseSoundSource = AddSound(canvas, "purchase");
        });
    }

    ShopManager& Shop() const { return Get<ShopManager>("Canvas"); }
};

TEST_F(ShopTest, EachGoodNeedsItsWholePriceAndIsStoredTogetherWithIt) {
    struct Good {
        void (ShopManager::*buy)();
        int32_t price, energy, charges;
    };
    for (const Good& good :
         {Good{&ShopManager::BuyEnergy10, 5, 110, 1}, Good{&ShopManager::BuyEnergy40, 20, 140, 1},
          Good{&ShopManager::BuyEnergy80, 40, 180, 1}, Good{&ShopManager::BuyFartAttack, 10, 100, 2}}) {
        SCOPED_TRACE(good.price);
        // One coin short of two purchases: at price 5 the player has 9, buys once, keeps 4 and is
        // refused the second time.
        LaunchShop(2 * good.price - 1);
        (Shop().*good.buy)();
        (Shop().*good.buy)();
        EXPECT_TRUE(
            WroteOnce({{"Coins", good.price - 1}, {"PlayerEnergy", good.energy}, {"FartAttackCount", good.charges}}));
        EXPECT_EQ(Text("ShopCoins"), std::to_string(good.price - 1));
        EXPECT_EQ(Text("ShopCharges"), std::to_string(good.charges));
        EXPECT_THAT(audio.played, ElementsAre("purchase"));

        // One more coin makes exactly the price, which must be enough.
        Shop().GrantRewardCoins(1);
        (Shop().*good.buy)();
        EXPECT_EQ(Text("ShopCoins"), "0");
        // The last purchase also wrote to storage, which would spoil the next round's count.
        storage.writes.clear();
    }
}

TEST_F(ShopTest, APackIsClippedAtFullPriceAndRefusedAtTheLimit) {
    LaunchShop(100, 995);
    Shop().BuyEnergy80();
    Shop().BuyEnergy10();
    // Energy rises from 995 to 1000 for the full 40 coins, and the second pack costs nothing
    // because it is refused.
    EXPECT_TRUE(WroteOnce({{"Coins", 60}, {"PlayerEnergy", 1000}}));
    EXPECT_THAT(logged.infos, Contains("ShopManager: Куплено 5 энергии (вместо 80) за 40 монет. Лимит покупки 1000."));

    // The room left up to 1000 exceeds INT32_MAX here, so working it out in 32 bits would
    // overflow.
    LaunchShop(5, INT32_MIN);
    Shop().BuyEnergy10();
    EXPECT_TRUE(WroteOnce({{"Coins", 0}, {"PlayerEnergy", INT32_MIN + 10}}));
}

TEST_F(ShopTest, OpeningRefreshesTheLabelsAndTheBackdropFollowsThePanel) {
    LaunchShop(3);
    Game().AddCoins(4);
    EXPECT_EQ(Text("ShopCoins"), "3");
    // The backdrop starts out of step with the hidden panel, so flipping it on its own would hide
    // it as the shop opens.
    Node("Backdrop").SetActive(true);
    Shop().ToggleShop();
    EXPECT_TRUE(IsShown("Shop") && IsShown("Backdrop"));
    EXPECT_EQ(Text("ShopCoins"), "7");
    Shop().ToggleShop();
    EXPECT_FALSE(IsShown("Shop") || IsShown("Backdrop"));
}

TEST_F(ShopTest, WithoutAGameManagerEverythingIsRefused) {
    LaunchWith([&](World&) { world->AddNode("Canvas").Add<ShopManager>(); });
    Shop().ToggleShop();
    Shop().BuyEnergy10();
    Shop().BuyFartAttack();
    Shop().GrantRewardCoins(5);
    EXPECT_THAT(TakeProblems(), AllOf(SizeIs(3), Each(StartsWith("error"))));
    EXPECT_THAT(storage.writes, IsEmpty());
}

}  // namespace
}  // namespace clicker
