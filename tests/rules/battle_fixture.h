// A battle scene with panels and music for the first five bosses.
#pragma once

#include "battle/boss_battle_manager.h"
#include "battle/boss_health_bar.h"
#include "game_fixture.h"
#include "meta/scene_change_buttons.h"
#include "platform/video_player.h"

namespace clicker {

class BattleTest : public GameTest {
protected:
    // Away from the origin, and with a scale of 2 below, so that an effect which resets to zero or
    // one instead of the boss's own pose is caught.
    static constexpr Vec3 BOSS_POSITION{30, 40, 0};

    // Registers how to build the scene; the nodes are made anew whenever it is loaded. The manager
    // is added first because the helpers fill in its fields and bind the buttons to it.
    BattleTest() {
        DefineScene("BossBattle", [this](SceneNode& canvas) {
            auto& battle = canvas.Add<BossBattleManager>();
            AddBosses(canvas, battle);
            AddControls(canvas, battle);
            AddEffects(canvas, battle);
            AddResult(AddPanel(canvas, "ResultPanel"), battle);
        });
    }

    // Launches the game with that boss the newest unlocked, and starts a battle against it.
    void Fight(int32_t boss, int32_t strength = 100) {
        // Only these two keys are replaced, so a test can put others, such as the number of
        // charges, into the storage beforehand.
        storage.values["UnlockedBosses"] = boss;
        storage.values["PlayerStrength"] = strength;
        Launch("Menu");
        Wait(1s);
        Game().StartBattle(boss);
        // A frame without length lets the scene change happen while the countdown still stands at
        // 30.0.
        Frame(0s);
        // Drops what the launch and the start of the battle wrote, so that tests see the writes of
        // the battle alone.
        storage.writes.clear();
    }

    BossBattleManager& Battle() const { return Get<BossBattleManager>("Canvas"); }
    // The auto clicker hits by itself as time passes, so tests that count single taps switch it
    // off first.
    void StopAutoClicker() const { Game().autoClickerScript->StopAutoClicker(); }

private:
    static void AddBosses(SceneNode& canvas, BossBattleManager& battle) {
        // Boss 1 goes to index 0 of both lists. A sixth boss has no panel, which one test relies
        // on.
        for (int boss = 1; boss <= 5; ++boss) {
            SceneNode& panel = canvas.AddChild(fmt::format("Boss{}", boss));
            // The number is part of the name because tests find pictures by name.
            Transform& picture = panel.AddChild(fmt::format("BossImage{}", boss)).GetTransform();
            picture.localPosition = BOSS_POSITION;
            picture.localScale = Vec3::All(2);
            battle.bossPanels.emplace_back(panel);
            battle.bossBattleMusic.emplace_back(SoundClip{fmt::format("music{}", boss), true});
        }
    }

    void AddControls(SceneNode& canvas, BossBattleManager& battle) {
        AddButton(canvas, "Target").onClick.Preset(battle, &BossBattleManager::Attack);
        AddButton(canvas, "Exit").Node().Add<ExitButtonHandler>("BossSelection");
        battle.fartAttackButton = AddButton(canvas, "Fart");
        battle.fartAttackButton->onClick.Preset(battle, &BossBattleManager::UseFartAttack);
        battle.timerText = AddLabel(canvas, "Timer");
        battle.bossHealthText = AddLabel(canvas, "Health");
        battle.fartAttackCountText = AddLabel(canvas, "Charges");
        battle.playerStrengthText = AddLabel(canvas, "Strength");
        battle.bossHealthBar = AddBox(canvas, "Bar").Add<Slider>();
        // The lookup by name works only once the box has been added, and the settings copy the
        // slider field, so both lines have to come in this order. The manager and the health bar
        // share this one slider.
        Node("Bar").Add<BossHealthBar>(BossHealthBar::Settings{battle.bossHealthBar, AddLabel(canvas, "BarText")});
    }

    void AddEffects(SceneNode& canvas, BossBattleManager& battle) {
        // Numbers made from this prefab carry its name, by which the tests find them.
        battle.attackFeedbackTextPrefab = {.name = "Number"};
        battle.feedbackTextSpawnArea = AddBox(canvas, "Numbers").Get<RectArea>();
        // No field of the manager refers to this box. It can be told apart only by its name, so
        // renaming it would leave the auto clicker's numbers without their area.
        AddBox(canvas, "autoClickFeedbackTextSpawnArea");
        battle.fartAttackSoundSource = AddSound(canvas, "fart");
        battle.victorySoundSource = AddSound(canvas, "victory");
        battle.timerWarningSoundSource = AddSound(canvas, "warning");
        battle.bossMusicSource = canvas.Add<SoundEmitter>();

        SceneNode& video = canvas.AddChild("Video");
        // Hidden until a fart shows it.
        video.SetActive(false);
        auto& player = video.Add<VideoPlayer>();
        player.clip = std::make_shared<CountingClip>();
        battle.fartEffect = video.Add<RawImage>();
        // One texture serves both sides: the player draws into it and the image shows it, which
        // also lets a test read the clip's progress from the image.
        battle.fartEffect->texture = player.targetTexture = std::make_shared<RenderTexture>();
    }

    // Takes the panel's own node, so the labels and buttons become its children and are shown and
    // hidden with it.
    void AddResult(SceneNode& panel, BossBattleManager& battle) {
        battle.battleResultPanel = panel;
        battle.resultText = AddLabel(panel, "Result");
        battle.textWin = AddLabel(panel, "Win");
        battle.textLose = AddLabel(panel, "Lose");
        battle.okayButton = AddButton(panel, "Okay");
        battle.repeatButton = AddButton(panel, "Repeat");
    }
};

}  // namespace clicker
