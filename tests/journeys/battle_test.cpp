// Choosing a boss and fighting it.
#include "battle/boss_battle_manager.h"
#include "journey.h"
#include "support/test_devices.h"

namespace clicker {
namespace {

using enum PointerEvent::Phase;
using testing::Contains;
using testing::Not;

// The node name of a boss's card. It contains a space, so scripts have to put it in quotes.
std::string Card(int boss) {
    return fmt::format("BossPanel ({})", boss);
}

// Opens the boss list on a given save and judges what follows in two ways: by where nodes are
// placed, and by the order of the draw commands, where a later one covers an earlier one.
class Battles : public Journey {
protected:
    void OpenSelection(const PreferenceValues& save) {
        // The save has to be in the store before the game starts, or the game would begin without
        // it.
        Store(save);
        Start();
        Do(CLOSE_GIFTS + "tap PlayButton");
    }

    bool IsInView(int boss) { return IsOnTop(*player->Find(Card(boss)).Get<Button>()); }
    Vec2 CenterOf(const std::string& name) { return Placement::Of(player->Find(name)).center; }
    float WidthOf(const std::string& name) { return Placement::Of(player->Find(name)).size.x; }
    // All of the input falls into a single frame, which the test with two fingers depends on.
    void Send(const std::vector<InputEvent>& input) { player->RunFrame(input); }

    // Where in the picture, from back to front, a text is drawn last; -1 if it is not drawn.
    int DepthOfText(const std::string& text) {
        return LastDrawn<TextDraw>([&text](const TextDraw& draw) { return draw.text == text; });
    }

    int DepthOfCloud() {
        // Takes for the cloud the last texture whose middle pixel is not fully transparent. Pixels
        // are four bytes each: in a texture of 4 by 4 the offset is 4 * 4 * 5 / 2 = 40, which is
        // pixel 10, column 2 of row 2, and adding 3 gives its alpha.
        return LastDrawn<TextureDraw>([](const TextureDraw& draw) {
            const std::vector<uint8_t>& rgba = draw.texture->Pixels();
            const size_t center = size_t{4} * draw.texture->Width() * (draw.texture->Height() + 1) / 2;
            return rgba.at(center + 3) > 0;
        });
    }

private:
    // Scans the whole list and lets each match overwrite the one before, so the topmost wins.
    // Texts and textures are numbered in the same list, which is why their depths can be compared
    // with each other.
    template <typename Draw, typename Predicate>
    int LastDrawn(Predicate isMeant) {
        const DrawList picture = DrawList::Of(GetWorld());
        int last = -1;
        for (int depth = 0; depth < std::ssize(picture.Commands()); ++depth) {
            if (const auto* draw = std::get_if<Draw>(&picture.Commands()[depth].content); draw && isMeant(*draw)) {
                last = depth;
            }
        }
        return last;
    }
};

TEST_F(Battles, ANewPlayerWinsLosesRepeatsLeavesAndRunsOutOfEnergy) {
    // Energy is paid on entering a battle, so 47 rounds of entering and leaving use it up for the
    // last script.
    Play(Script("first_battles") + Repeated(47, "tap \"BossPanel (2)\"\ntap ExitButton\n") + Script("out_of_energy"));
}

TEST_F(Battles, ABattleAfterOneThatWasLeftGetsAllItsAutomaticHits) {
    OpenSelection({{"UnlockedBosses", 2}});
    Do("tap \"BossPanel (2)\"\nwait 20\ntap ExitButton\ntap \"BossPanel (2)\"\nwait 29.05");
    // 290 points in 29.05 seconds is one point every tenth of a second. Neither the damage nor the
    // clock of the 20 seconds in the battle that was left may carry over.
    EXPECT_EQ(player->TextOf("BossHealthText"), "210/500");
}

TEST_F(Battles, EveryBossCanBeChosenAndBeatenAndItsBarEmptiesInProportion) {
    OpenSelection({{"PlayerEnergy", 1000}});
    GameManager& game = *GetWorld().Find<GameManager>();
    for (int boss = 1; boss <= BOSS_COUNT; ++boss) {
        SCOPED_TRACE(Card(boss));
        const BossData& data = BOSS_TABLE.at(boss - 1);
        // Enough for each automatic hit to take a fifth of the health.
        const int32_t strength = static_cast<int32_t>(std::min(data.health * int64_t{20}, int64_t{2'000'000'000}));
        // ChangeStrength takes a difference, not a new value, so this may also lower the strength.
        game.ChangeStrength(strength - game.playerStrength);
        const int32_t energy = game.playerEnergy;

        player->Tap(Card(boss));
        ASSERT_EQ(GetWorld().SceneName(), "BossBattle");
        EXPECT_EQ(game.playerEnergy, energy - data.energyCost);
        EXPECT_EQ(player->TextOf("BossHealthText"), fmt::format("{0}/{0}", data.health));
        EXPECT_EQ(player->Find("BossNameText").Parent()->Name(), fmt::format("BossPanel{}", boss));
        EXPECT_EQ(GetWorld().Find<BossBattleManager>()->bossMusicSource->clip->file, BossMusic(boss).file);
        const float fullWidth = WidthOf("BossHealthSlider/Fill");
        EXPECT_GT(fullWidth, 0.95F * WidthOf("BossHealthSlider"));

        // Five hits should do, one every tenth of a second; the limit of 40 rounds only keeps a
        // battle that does not end from looping for ever, and the assertion below then reports it.
        for (int hit = 0; hit < 40 && !player->IsShown("ResultPanel"); ++hit) {
            player->Wait(0.1);
            // std::stof stops at the slash, so "210/500" gives 210. The last hit may push the
            // number below zero, while a bar cannot be narrower than nothing.
            const float share = std::stof(player->TextOf("BossHealthText")) / static_cast<float>(data.health);
            EXPECT_NEAR(WidthOf("BossHealthSlider/Fill"), std::max(share, 0.0F) * fullWidth, 1);
        }
        ASSERT_TRUE(player->IsShown("WinText"));
        EXPECT_EQ(game.playerStrength, strength + data.strengthReward);
        // Holds for the last boss too, so the stored number can be one more than there are bosses.
        EXPECT_EQ(game.unlockedBosses, boss + 1);
        player->Tap("OkayButton");
    }
}

TEST_F(Battles, ABattleShowsAndPlaysEveryEffect) {
    const auto audio = std::make_shared<RecordedAudio>();
    // Has to be set before OpenSelection starts the game.
    settings.audio = audio;
    // With a strength of 1700 the two kinds of damage are easy to tell apart: an automatic hit or
    // a tap shows 17, a hundredth, and the fart button shows the full 1700.
    OpenSelection({{"UnlockedBosses", 5}, {"PlayerStrength", 1700}});
    player->Tap(Card(5));
    const float fullBar = WidthOf("BossHealthSlider/Fill");
    const Vec2 bossCenter = CenterOf("BossImage5");
    const Image& fartButton = *player->Find("FartButton").Get<Image>();

    Do("wait 0.15\nexpect AutoDamageText 17");
    EXPECT_GE(DepthOfText("17"), 0);
    EXPECT_NE(CenterOf("BossImage5"), bossCenter);
    Do("tap BossTapTarget\nexpect-shown DamageText\nexpect DamageText 17");

    EXPECT_EQ(fartButton.picture, "theme/button_violet");
    Do("expect-hidden FartEffect\ntap FartButton\nwait 0.6");
    EXPECT_EQ(fartButton.picture, "theme/button_grey");
    EXPECT_THAT(audio->played, Contains("sounds/fart.wav"));
    EXPECT_GE(DepthOfCloud(), 0);
    EXPECT_GT(DepthOfText("1700"), DepthOfCloud());
    Do("wait 1.5\nexpect-hidden FartEffect");
    EXPECT_EQ(DepthOfText("1700"), -1);

    // The waits so far add up to 2.25 seconds, so by them the warning must still be silent at
    // 26.75 and must have sounded by 27.25. Three seconds more pass the end of the battle.
    player->Wait(24.5);
    EXPECT_THAT(audio->played, Not(Contains("sounds/timer_warning.wav")));
    player->Wait(0.5);
    EXPECT_THAT(audio->played, Contains("sounds/timer_warning.wav"));

    Do("wait 3\nexpect-shown LoseText");
    EXPECT_LT(WidthOf("BossHealthSlider/Fill"), 0.95F * fullBar);
    player->Tap("RepeatButton");
    EXPECT_EQ(WidthOf("BossHealthSlider/Fill"), fullBar);
}

TEST_F(Battles, AWinningCloudPlaysOverTheResultAndUnderTheNoticesAndTakesNoTap) {
    // One unit of energy pays for this battle only, so tapping RepeatButton brings up the notice
    // while the cloud is still playing.
    OpenSelection({{"PlayerEnergy", 1}});
    Do("tap \"BossPanel (1)\"\ntap FartButton\nwait 0.6\ntap RepeatButton\nexpect-shown NoEnergyPanel");
    // Switched on by hand, as the network is not what is tested here.
    player->Find("NoInternetPanel").SetActive(true);
    EXPECT_GT(DepthOfCloud(), DepthOfText(player->TextOf("OkayButton")));
    for (const char* notice : {"NoEnergyPanel", "NoInternetPanel"}) {
        EXPECT_LT(DepthOfCloud(), DepthOfText(player->TextOf(notice))) << notice;
    }
    // Without a Control the cloud cannot catch a touch, which is why RepeatButton could be tapped
    // through it above.
    EXPECT_EQ(player->Find("FartEffect").Get<Control>(), nullptr);

    // Frozen time never hides it, so it has to clear by itself.
    player->Wait(1.5);
    EXPECT_EQ(DepthOfCloud(), -1);
}

TEST_F(Battles, TheGreatestStrengthWinsAndStaysTheGreatest) {
    OpenSelection({{"PlayerStrength", INT32_MAX}, {"UnlockedBosses", 33}});
    // Adding the reward to INT32_MAX would overflow, so the strength has to stop at the maximum
    // and not wrap to a negative number.
    Do("tap \"BossPanel (33)\"\ntap FartButton\nexpect-shown WinText\nexpect StrengthText 2,147,483,647");
}

TEST_F(Battles, TwoFingersInOneFramePayForOneBattle) {
    const auto tapTwice = [this](const std::string& name) {
        const Vec2 point = CenterOf(name);
        // Both fingers are down before either is lifted, so each completes a tap of its own on the
        // same button within the frame.
        Send({PointerEvent{Press, point, 1}, PointerEvent{Press, point, 2}, PointerEvent{Release, point, 1},
              PointerEvent{Release, point, 2}});
    };
    OpenSelection({{"FartAttackCount", 2}});
    tapTwice(Card(1));
    Do("expect EnergyText 99");
    tapTwice("FartButton");
    // 125 is the starting 100 and one reward of 25; a second attack or a second victory would
    // change one of the two numbers.
    Do("expect FartCountText 1\nexpect StrengthText 125");
    tapTwice("RepeatButton");
    Do("expect EnergyText 98");
}

TEST_F(Battles, TheListOpensOnTheNewestBossAndLaterOnTheOneLastFought) {
    OpenSelection({{"UnlockedBosses", 20}});
    EXPECT_TRUE(IsInView(20));
    EXPECT_FALSE(IsInView(5));
    Do("tap \"BossPanel (5)\"\ntap ExitButton");
    EXPECT_TRUE(IsInView(5));
    EXPECT_FALSE(IsInView(20));
}

TEST_F(Battles, EachTabListsItsOwnBosses) {
    OpenSelection({{"UnlockedBosses", 34}});
    // Tab 0 lists all bosses, and the others divide them without gap or overlap. Each round begins
    // where ExitButton of the round before has led.
    for (const auto& [tab, scene, first, last] : {std::tuple{1, "BossSelection1", 1, 10},
                                                  {2, "BossSelection2", 11, 30},
                                                  {3, "BossSelection3", 31, 33},
                                                  {0, "BossSelection", 1, 33}}) {
        player->Tap(fmt::format("CategoryButton{}", tab));
        EXPECT_EQ(GetWorld().SceneName(), scene);
        for (int boss = 1; boss <= BOSS_COUNT; ++boss) {
            EXPECT_EQ(GetWorld().FindNode(Card(boss)) != nullptr, boss >= first && boss <= last) << scene << boss;
        }
        player->Tap(Card(last));
        Do(fmt::format("expect-shown BossImage{}\ntap ExitButton", last));
    }
}

TEST_F(Battles, TheListFollowsADragAndTheWheelWithoutStartingABattle) {
    OpenSelection({});
    const Vec2 start = CenterOf(Card(1));
    const Vec2 raised = start + Vec2{0, 200};
    Send({PointerEvent{Press, start}, PointerEvent{Move, raised}});
    // The finger is held still for a while, then lifted above the very card it pressed, which has
    // moved along with it. Even so this is a drag and not a tap.
    player->Wait(0.5);
    Send({PointerEvent{Release, raised}});
    ASSERT_EQ(GetWorld().SceneName(), "BossSelection");
    EXPECT_NEAR(CenterOf(Card(1)).y, raised.y, 1);

    Send({WheelEvent{start, -1000}});
    EXPECT_TRUE(IsInView(33));
    // The cards that have scrolled up behind the tabs do not take their taps.
    EXPECT_TRUE(IsOnTop(*player->Find("CategoryButton1").Get<Button>()));
    Send({WheelEvent{start, 1000}});
    // The two turns of the wheel cancel out, so an unlimited list would still be 200 off from the
    // drag. It is back at its start because scrolling stops at both ends.
    EXPECT_NEAR(CenterOf(Card(1)).y, start.y, 1);
}

}  // namespace
}  // namespace clicker
