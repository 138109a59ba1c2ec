/*
 * Plays whole battles through the scene: damage, countdown, victory and defeat, repeats, the auto
 * clicker and the separate health bar. Fight starts a battle and clears the recorded writes; tests
 * then tap or let time pass, and read the labels, the sounds and what was stored. A victory
 * reaches the storage as one write and stops game time, so what follows the result has to work
 * while time is frozen.
 */
#include "battle/damage.h"
#include "battle_fixture.h"

namespace clicker {
namespace {

TEST(DamageTest, IsAHundredthInSinglePrecisionWithHalvesGoingToEven) {
    // Halves go to the even neighbor: 1.5 and 2.5 both give 2, and 3.5 gives 4. For the last row
    // the exact quotient is 131,072.51, but single precision lands on the half, 131,072.5, which
    // rounds down to the even number.
    for (const auto& [strength, damage] :
         std::map<int32_t, int32_t>{{50, 0}, {51, 1}, {149, 1}, {150, 2}, {250, 2}, {350, 4}, {13'107'251, 131'072}}) {
        EXPECT_EQ(TapDamage(strength), damage) << strength;
        // An automatic hit takes at least 1, even where a tap would take nothing.
        EXPECT_EQ(AutoClickDamage(strength), std::max(damage, 1)) << strength;
    }
    // 2^24 + 1 does not fit in a float and becomes 2^24.
    EXPECT_EQ(FartDamage(16'777'217), 16'777'216);
}

TEST_F(BattleTest, TheChosenBossAppearsAtFullHealthWithItsMusic) {
    Fight(3, 1234);
    EXPECT_TRUE(IsShown("Boss3"));
    EXPECT_FALSE(IsShown("Boss1"));
    EXPECT_EQ(Text("Health"), "1666/1666");
    EXPECT_EQ(Get<Slider>("Bar").Value(), 1666);
    EXPECT_EQ(Text("Strength"), "Сила: 1234");
    EXPECT_EQ(Text("Charges"), "1");
    EXPECT_EQ(Text("Timer"), "30.0");
    EXPECT_THAT(audio.played, ElementsAre("music3"));
}

TEST_F(BattleTest, TapsCountATenthOfASecondApartEvenAfterDaysOfPlay) {
    Fight(2, 1000);
    for (const Seconds played : {0s, 300'000s}) {
        // A frame adds at most 0.25 seconds of game time, so 300,000 seconds take 1.2 million
        // steps. Only the clock is moved, without running the world for each. At that age a float
        // could no longer tell five frames from six, as its steps are 1/32 of a second.
        for (Seconds left = played; left > 0s; left -= 250ms) {
            clock.Advance(250ms);
            world->time.BeginFrame(clock.Uptime());
        }
        Load("BossBattle");
        StopAutoClicker();
        Tap("Target");
        // Five frames are still less than a tenth of a second, so the second tap is ignored; the
        // sixth frame makes the third one count.
        Wait(5 * FRAME);
        Tap("Target");
        EXPECT_EQ(Text("Health"), "490/500");
        Frame();
        Tap("Target");
        EXPECT_EQ(Text("Health"), "480/500");
        EXPECT_EQ(Get<Slider>("Bar").Value(), 480);
    }
}

TEST_F(BattleTest, AVictoryStoresItsUnlockAndRewardTogetherAndEndsTheFight) {
    Fight(1, 10'300);
    Tap("Target");
    // Damage is 103 against 100 health. The reward, the unlock and the defeat mark share one
    // write, so a crash cannot keep some of them and lose the others.
    EXPECT_TRUE(WroteOnce({{"PlayerStrength", 10'325}, {"UnlockedBosses", 2}, {"Boss_1_Defeated", 1}}));
    EXPECT_TRUE(IsShown("Win"));
    EXPECT_FALSE(IsShown("Lose"));
    EXPECT_EQ(Text("Win"), "Выиграл");
    EXPECT_EQ(Text("Result"), "+25");
    EXPECT_EQ(world->time.timeScale, 0);
    // Sounds are keyed by the order in which they began: the music was 1 and has stopped, the
    // victory sound is 2.
    EXPECT_THAT(audio.playing, ElementsAre(testing::Pair(2, "victory")));

    // The gate can set time going behind the result.
    world->time.timeScale = 1;
    Wait(1s);
    Battle().Attack();
    Battle().UseFartAttack();
    EXPECT_EQ(Text("Health"), "-3/100");
    EXPECT_THAT(storage.writes, IsEmpty());
}

TEST_F(BattleTest, TheCountdownWarnsInItsLastThreeSecondsAndEndsInADefeat) {
    culture.separator = ",";
    Fight(5);
    // Two frames short of the mark, the rest is a little over 3 seconds: it already shows as 3,0,
    // but the warning has not begun.
    Wait(27s - 2 * FRAME);
    EXPECT_EQ(Text("Timer"), "3,0");
    EXPECT_THAT(audio.played, ElementsAre("music5"));
    Wait(1s);
    // Plays the part of the first warning, the second sound begun, coming to its end, after which
    // another one follows.
    audio.playing.erase(2);
    Wait(1s);
    EXPECT_THAT(audio.played, ElementsAre("music5", "warning", "warning"));
    EXPECT_FALSE(IsShown("ResultPanel"));

    Wait(1.1s);
    EXPECT_EQ(Text("Timer"), "0,0");
    EXPECT_EQ(Text("Lose"), "Проиграл");
    EXPECT_FALSE(IsShown("Win"));
    EXPECT_EQ(Text("Result"), "+0");
    EXPECT_THAT(audio.playing, IsEmpty());

    Tap("Okay");
    EXPECT_EQ(world->SceneName(), "BossSelection");
    EXPECT_EQ(world->time.timeScale, 1);
    EXPECT_EQ(Text("StrengthText"), "100");
    EXPECT_EQ(Text("EnergyText"), "95");
}

TEST_F(BattleTest, AFartSpendsAChargeOnTheWholeStrength) {
    Fight(2, 120);
    Tap("Fart");
    EXPECT_TRUE(WroteOnce({{"FartAttackCount", 0}}));
    // The charge is spent and the button disabled, so the direct call on the next lines must not
    // hit again.
    EXPECT_EQ(Text("Charges"), "0");
    EXPECT_FALSE(Get<Button>("Fart").interactable);
    Battle().UseFartAttack();
    EXPECT_EQ(Text("Health"), "380/500");
    EXPECT_THAT(audio.played, ElementsAre("music2", "fart"));
}

TEST_F(BattleTest, ExtremeStrengthsSaturate) {
    storage.values = {{"FartAttackCount", 2}};
    Fight(1, INT32_MIN);
    Tap("Fart");
    // 100 minus INT32_MIN would be 2,147,483,748, which is beyond an int, so the health stops at
    // the largest one.
    EXPECT_EQ(Text("Health"), "2147483647/100");

    Fight(1, INT32_MAX);
    Tap("Fart");
    EXPECT_EQ(Text("Health"), "-2147483547/100");
    // The strength is already at its limit, so the reward cannot raise it. The spent charge goes
    // out together with the victory it brought.
    EXPECT_TRUE(WroteOnce({{"PlayerStrength", INT32_MAX}, {"UnlockedBosses", 2}, {"FartAttackCount", 0}}));
}

TEST_F(BattleTest, ARepeatPaysAgainShowsTheNewStrengthAndStaysWithoutMusic) {
    // Each battle against boss 1 takes one energy: the start leaves 1, the first repeat leaves 0,
    // and the second one is refused.
    storage.values = {{"PlayerEnergy", 2}, {"FartAttackCount", 2}};
    Fight(1);
    Wait(1s);
    Tap("Fart");
    Tap("Repeat");
    EXPECT_FALSE(IsShown("ResultPanel"));
    EXPECT_EQ(Text("EnergyText"), "0");
    EXPECT_EQ(Text("Strength"), "Сила: 125");
    EXPECT_EQ(Text("Health"), "100/100");
    Wait(0.5s);
    EXPECT_EQ(Text("Timer"), "29.5");
    // Five automatic hits in half a second. The new strength of 125 is 1.25 a hit, which rounds to
    // 1.
    EXPECT_EQ(Text("Health"), "95/100");
    EXPECT_THAT(audio.played, Contains("music1").Times(1));

    Tap("Fart");
    EXPECT_EQ(Game().playerStrength, 150);
    // Boss 2 was already unlocked by the first victory, so beating boss 1 again pays strength but
    // moves nothing further.
    EXPECT_EQ(Game().unlockedBosses, 2);
    Tap("Repeat");
    EXPECT_TRUE(IsShown("NoEnergyPanel"));
    EXPECT_TRUE(IsShown("ResultPanel"));
    EXPECT_EQ(world->time.timeScale, 0);
}

TEST_F(BattleTest, ABossWithoutAPanelStillHasItsHealth) {
    Fight(6);
    EXPECT_THAT(TakeProblems(), Contains("error: Номер босса 6 недопустим!"));
    Tap("Target");
    EXPECT_EQ(Text("Health"), "74999/75000");
    EXPECT_FALSE(IsShown("ResultPanel"));
    EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("warning: Boss Visual Transform")));
}

TEST_F(BattleTest, ABossWithoutARowCannotBeBeatenButCanBeLeft) {
    for (const int32_t boss : {0, 34}) {
        Launch("Menu");
        // Set directly, past StartBattle, to reach numbers for which there is no health or reward.
        GameManager::currentBossNumber = boss;
        Load("BossBattle");
        EXPECT_THAT(TakeProblems(),
                    ElementsAre(StartsWith("error: BossBattleManager"), StartsWith("error: BossHealthBar")));
        Wait(31s);
        EXPECT_TRUE(IsShown("Lose"));
        Tap("Repeat");
        EXPECT_THAT(TakeProblems(), Contains(StartsWith("error: Невозможно повторить бой")));
        Tap("Okay");
        EXPECT_EQ(world->SceneName(), "BossSelection");

        Load("BossBattle");
        Get<BossHealthBar>("Bar").TakeDamage(1);
        // Empties the list, since the next round compares its problems strictly.
        TakeProblems();
        EXPECT_EQ(Game().playerStrength, 100);
        EXPECT_EQ(Game().unlockedBosses, 1);
    }
}

TEST_F(BattleTest, ABareControllerReportsTheMissingManagerAndStillRunsOut) {
    LaunchWith([&](World&) { world->AddNode("Canvas").Add<BossBattleManager>(); });
    Battle().Attack();
    Battle().UseFartAttack();
    Wait(31s);
    EXPECT_EQ(world->time.timeScale, 0);
    // Four reports in all cover the start, the two calls and the running out of time, each about
    // the missing manager.
    EXPECT_THAT(TakeProblems(), AllOf(SizeIs(4), Each(AllOf(StartsWith("error"), HasSubstr("GameManager не")))));
}

TEST_F(BattleTest, GoingOfflineHoldsTheCountdownAndTheAutoClicker) {
    Fight(5);
    network.isOnline = false;
    // Long enough for the loss to be noticed; from then on the texts must not change, not even
    // through a fart.
    Wait(3s);
    const std::string before = Text("Timer") + Text("Health");
    Wait(40s);
    Tap("Fart");
    EXPECT_EQ(Text("Timer") + Text("Health"), before);
}

TEST_F(BattleTest, TheAutoClickerHitsEveryTenthOfASecondAndStopsAfter300) {
    Fight(5, 50);
    Wait(5 * FRAME);
    EXPECT_EQ(Text("Health"), "25000/25000");
    Frame();
    EXPECT_EQ(Text("Health"), "24999/25000");

    Battle().SetEnabled(false);  // Holds the countdown.
    Wait(10s);
    // Started while already running, it must neither begin a new run nor add a second one. With a
    // fresh count, about 350 hits would land instead of 300.
    Game().autoClickerScript->StartAutoClicker();
    Wait(25s);
    EXPECT_EQ(Text("Health"), "24700/25000");
}

TEST_F(BattleTest, WalkingOutWinsNothingAndTheNextBattleGetsAWholeRunOfHits) {
    Fight(5);
    Wait(20s);
    Tap("Exit");
    EXPECT_EQ(world->SceneName(), "BossSelection");
    EXPECT_THAT(storage.writes, IsEmpty());
    EXPECT_THAT(audio.playing, IsEmpty());

    Game().StartBattle(5);
    Frame(0s);
    Wait(29s);
    // 290 hits in 29 seconds. Had the 200 hits of the abandoned battle counted toward the limit of
    // 300, only 100 would have landed.
    EXPECT_EQ(Text("Health"), "24710/25000");
}

TEST_F(BattleTest, TheHealthBarAloneUnlocksAtZeroWithoutAReward) {
    Fight(2);
    Get<BossHealthBar>("Bar").TakeDamage(120);
    EXPECT_EQ(Text("BarText"), "380/500");
    Get<BossHealthBar>("Bar").TakeDamage(INT32_MIN);
    EXPECT_EQ(Text("BarText"), "2147483647/500");
    // Brings the health to 2,147,482,647, so that the next hit goes 1000 below zero and shows that
    // the bar stops at 0.
    Get<BossHealthBar>("Bar").TakeDamage(1000);
    Get<BossHealthBar>("Bar").TakeDamage(INT32_MAX);
    EXPECT_EQ(Text("BarText"), "0/500");
    Frame();
    EXPECT_EQ(world->SceneName(), "BossSelection");
    EXPECT_TRUE(WroteOnce({{"UnlockedBosses", 3}, {"PlayerStrength", 100}}));
}

}  // namespace
}  // namespace clicker
