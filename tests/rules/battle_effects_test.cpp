/*
 * Watches the visible side of a battle: the boss's shake, the floating damage numbers and the fart
 * video. Each test starts a fight, taps, lets part of an effect play, and compares positions,
 * scales or colors with their values at that moment. The effects do not share one clock: behind
 * the result, where game time stands still, the boss settles and numbers jitter while fading and
 * the video's hiding wait.
 */
#include "battle_fixture.h"

namespace clicker {
namespace {

class BattleEffectsTest : public BattleTest {
protected:
    Transform& Boss() const { return Node("BossImage1").GetTransform(); }
    // Compared exactly, so an effect has to put the original pose back and not merely come close.
    bool IsBossAtRest() const { return Boss().localPosition == BOSS_POSITION && Boss().localScale == Vec3::All(2); }
    // The clip's progress is read from the first pixel of the texture it plays into: 0.3 seconds
    // give about 30.
    int HundredthsPlayed() const { return Get<RawImage>("Video").texture->Pixels().at(0); }
};

TEST_F(BattleEffectsTest, AHitShrinksAndShakesTheBossAndHalfASecondLaterItIsBack) {
    Fight(1);
    StopAutoClicker();
    Tap("Target");
    Wait(0.1s);
    // Lands while the first shake is still running. Were the shaken pose taken for the resting
    // one, the boss would end up out of place.
    Tap("Target");
    Wait(0.25s);
    EXPECT_NEAR(Boss().localScale.x, 1.9, 1e-4);
    const Vec3 shake = Boss().localPosition - BOSS_POSITION;
    EXPECT_THAT(std::hypot(shake.x, shake.y, shake.z), AllOf(testing::Gt(0), testing::Le(5)));
    Wait(0.3s);
    EXPECT_TRUE(IsBossAtRest());
}

TEST_F(BattleEffectsTest, EvenATapOfZeroShowsANumberThatRisesShrinksFadesAndGoes) {
    // Strength 50 is half a point of damage, which rounds to 0: the health stays full, yet a
    // number appears.
    Fight(1, 50);
    StopAutoClicker();
    Tap("Target");
    EXPECT_EQ(Text("Health"), "100/100");
    EXPECT_EQ(Text("Number"), "0");
    const Ref<Transform> number = Node("Number").GetTransform();
    const float startY = number->localPosition.y;

    Wait(0.75s);
    EXPECT_NEAR(number->localPosition.y - startY, 50, 7.5);
    EXPECT_NEAR(number->localScale.x, 0.75, 1e-4);
    EXPECT_NEAR(Get<TextLabel>("Number").color.a, 0.5, 1e-4);
    // 1.55 seconds after the tap the number's node is gone, and the Ref to it turns false.
    Wait(0.8s);
    EXPECT_FALSE(number);
}

TEST_F(BattleEffectsTest, TheAutoClickersNumbersAreYellowStayInTheirAreaAndDoNotPileUp) {
    Fight(5);
    Wait(10s);
    const auto& numbers = Node("autoClickFeedbackTextSpawnArea").Children();
    // A number lives about 1.5 seconds and one comes every tenth, so 15 or 16 are alive at a time.
    // Without removal there would be about a hundred by now.
    EXPECT_NEAR(static_cast<double>(numbers.size()), 15.5, 0.5);
    for (const auto& number : numbers) {
        EXPECT_LE(std::abs(number->GetTransform().localPosition.x), 55);
        EXPECT_NEAR(number->Get<TextLabel>()->color.b, 4.0 / 255, 1e-6);
    }
}

TEST_F(BattleEffectsTest, BehindTheResultTheBossRestsWhileNumbersJitterAndTheVideoStays) {
    Fight(1);
    Tap("Target");
    Frame();
    // The tap took 1 of 100 health, and the fart takes 100 more. The victory stops game time while
    // the boss is still shaking.
    Tap("Fart");
    Wait(5s);
    EXPECT_TRUE(IsBossAtRest());
    EXPECT_TRUE(IsShown("Video"));
    const Vec3 position = Node("Number").GetTransform().localPosition;
    const Color color = Get<TextLabel>("Number").color;
    Frame();
    EXPECT_NE(Node("Number").GetTransform().localPosition, position);
    EXPECT_EQ(Get<TextLabel>("Number").color, color);

    Tap("Repeat");
    Wait(2s);
    EXPECT_FALSE(IsShown("Video"));
    // The auto clicker goes on hitting after the repeat, but its numbers appear in the other area,
    // so this one empties.
    EXPECT_THAT(Node("Numbers").Children(), IsEmpty());
}

TEST_F(BattleEffectsTest, ASecondFartRestartsTheVideoButTheFirstWaitStillHidesIt) {
    storage.values = {{"FartAttackCount", 2}};
    Fight(5);
    Tap("Fart");
    Wait(0.3s);
    EXPECT_NEAR(HundredthsPlayed(), 30, 2);
    Tap("Fart");
    EXPECT_EQ(HundredthsPlayed(), 0);
    // The first fart's wait runs out half a second after that fart, 0.2 seconds after the second,
    // though the restarted clip has only just begun.
    Wait(0.2s - FRAME);
    EXPECT_TRUE(IsShown("Video"));
    Frame();
    EXPECT_FALSE(IsShown("Video"));
}

}  // namespace
}  // namespace clicker
