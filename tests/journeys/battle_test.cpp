// Choosing a boss and fighting it.
#include "battle/boss_battle_manager.h"
#include "journey.h"

namespace clicker {
namespace {

using enum PointerEvent::Phase;

std::string Card(int boss) {
    return fmt::format("BossPanel ({})", boss);
}

class Battles : public Journey {
protected:
    void OpenSelection(const PreferenceValues& save) {
        Store(save);
        Start();
        Do(CLOSE_GIFTS + "tap PlayButton");
    }

    bool IsInView(int boss) { return IsOnTop(*player->Find(Card(boss)).Get<Button>()); }
    Vec2 CenterOf(const std::string& name) { return Placement::Of(player->Find(name)).center; }
    float WidthOf(const std::string& name) { return Placement::Of(player->Find(name)).size.x; }
    void Send(const std::vector<InputEvent>& input) { player->RunFrame(input); }
};

TEST_F(Battles, ANewPlayerWinsLosesRepeatsLeavesAndRunsOutOfEnergy) {
    Play(Script("first_battles") + Repeated(47, "tap \"BossPanel (2)\"\ntap ExitButton\n") + Script("out_of_energy"));
}

TEST_F(Battles, ABattleAfterOneThatWasLeftGetsAllItsAutomaticHits) {
    OpenSelection({{"UnlockedBosses", 2}});
    Do("tap \"BossPanel (2)\"\nwait 20\ntap ExitButton\ntap \"BossPanel (2)\"\nwait 29.05");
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

        for (int hit = 0; hit < 40 && !player->IsShown("ResultPanel"); ++hit) {
            player->Wait(0.1);
            const float share = std::stof(player->TextOf("BossHealthText")) / static_cast<float>(data.health);
            EXPECT_NEAR(WidthOf("BossHealthSlider/Fill"), std::max(share, 0.0F) * fullWidth, 1);
        }
        ASSERT_TRUE(player->IsShown("WinText"));
        EXPECT_EQ(game.playerStrength, strength + data.strengthReward);
        EXPECT_EQ(game.unlockedBosses, boss + 1);
        player->Tap("OkayButton");
    }
}

TEST_F(Battles, TheGreatestStrengthWinsAndStaysTheGreatest) {
    OpenSelection({{"PlayerStrength", INT32_MAX}, {"UnlockedBosses", 33}});
    Do("tap \"BossPanel (33)\"\ntap FartButton\nexpect-shown WinText\nexpect StrengthText 2,147,483,647");
}

TEST_F(Battles, TwoFingersInOneFramePayForOneBattle) {
    const auto tapTwice = [this](const std::string& name) {
        const Vec2 point = CenterOf(name);
        Send({PointerEvent{Press, point, 1}, PointerEvent{Press, point, 2}, PointerEvent{Release, point, 1},
              PointerEvent{Release, point, 2}});
    };
    OpenSelection({{"FartAttackCount", 2}});
    tapTwice(Card(1));
    Do("expect EnergyText 99");
    tapTwice("FartButton");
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
    player->Wait(0.5);
    Send({PointerEvent{Release, raised}});
    ASSERT_EQ(GetWorld().SceneName(), "BossSelection");
    EXPECT_NEAR(CenterOf(Card(1)).y, raised.y, 1);

    Send({WheelEvent{start, -1000}});
    EXPECT_TRUE(IsInView(33));
    // The cards that have scrolled up behind the tabs do not take their taps.
    EXPECT_TRUE(IsOnTop(*player->Find("CategoryButton1").Get<Button>()));
    Send({WheelEvent{start, 1000}});
    EXPECT_NEAR(CenterOf(Card(1)).y, start.y, 1);
}

}  // namespace
}  // namespace clicker
