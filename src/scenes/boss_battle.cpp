// The battle scene.
#include "battle/boss_battle_manager.h"
#include "battle/boss_health_bar.h"
#include "core/scene_names.h"
#include "meta/scene_change_buttons.h"
#include "platform/video_player.h"
#include "scenes/looks.h"
#include "scenes/scenes.h"
#include "scenes/screen.h"

namespace clicker {
namespace {

// The result's buttons lie in the gap between these two, so a finger that is still tapping either spends nothing.
constexpr Rect TAP_TARGET = Box(0, 20, 1000, 940);
// This upper attack edge lies at -800 + 120 = -680, which is the lower limit of the gap for the
// result's buttons.
constexpr Rect FART_BUTTON = Square(390, -800, 240);
// Centre of the result's buttons, measured on the screen and not inside the panel. They are 156
// high, so they span -652 to -496, between the tap target's lower edge at 20 - 470 = -450 and the
// attack button's upper edge at -680. Moving or resizing any of the three means checking this
// again.
constexpr float RESULT_BUTTONS_Y = -574;

// Fills the battle's panels and music in one loop, so the same index in both lists belongs to the
// same boss. Every panel starts hidden.
void AddBosses(const Screen& screen, BossBattleManager& battle) {
    // Bosses count from 1 and the lists from 0, so boss 11 ends up at index 10 of both.
    for (int boss = 1; boss <= BOSS_COUNT; ++boss) {
        const Widget panel = screen.Group(fmt::format("BossPanel{}", boss)).Hidden();
        panel.Picture(fmt::format("BossImage{}", boss), BossPicture(boss), Square(0, -70, 800));
        panel.Group("BossNameText", Box(-56, 712, 610, 100)).WithTranslation(BossNameKey(boss), theme::TITLE);
        battle.bossPanels.emplace_back(panel.Node());
        battle.bossBattleMusic.emplace_back(BossMusic(boss));
    }
    // One target serves all bosses, so a tap reaches the battle the same way whichever panel is
    // shown.
    screen.Group("BossTapTarget", TAP_TARGET).Add<Button>().onClick.Preset(battle, &BossBattleManager::Attack);
}

// Needs the result panel in the battle's field and a node named "BossTapTarget" under the screen,
// because both are dereferenced here. AddBosses and AddResultPanel therefore have to run first.
void AddCloud(const Screen& screen, BossBattleManager& battle, const Content& content) {
    const Widget cloud = screen.Group("FartEffect", Square(0, -40, 960)).Hidden();
    // The result must not hide the cloud of a winning attack, nor the cloud the damage numbers of any other.
    cloud.Add<RaisedOverPanel>(*battle.battleResultPanel, *screen.Node().FindChild("BossTapTarget"));
    auto& player = cloud.Add<VideoPlayer>();
    player.clip = content.fartVideo;
    // The player and the raw image share this one texture: the video is rendered into it and the
    // image draws it.
    player.targetTexture = std::make_shared<RenderTexture>();
    battle.fartEffect = cloud.Add<RawImage>();
    battle.fartEffect->texture = player.targetTexture;
}

void AddDamageNumbers(const Screen& screen, BossBattleManager& battle) {
    screen.Group("autoClickFeedbackTextSpawnArea", Box(0, -20, 720, 700));
    battle.feedbackTextSpawnArea = screen.Group("feedbackTextSpawnArea", Box(0, 120, 540, 420)).Get<RectArea>();
    battle.attackFeedbackTextPrefab = LabelTemplate{"DamageText", {520, 130}, theme::BOLD.Sized(96).style, {}};
}

void AddSounds(const Screen& screen, BossBattleManager& battle) {
    // This emitter gets no clip here, since the track depends on the boss; the candidates are in
    // bossBattleMusic.
    battle.bossMusicSource = screen.AddManager<SoundEmitter>();
    battle.fartAttackSoundSource = screen.AddSound("fart");
    battle.victorySoundSource = screen.AddSound("victory");
    battle.timerWarningSoundSource = screen.AddSound("timer_warning");
}

void AddTopBar(const Screen& screen, BossBattleManager& battle) {
    screen.IconButton("ExitButton", "back", Square(-450, 706, 140), theme::RED).Add<ExitButtonHandler>(SELECTION_SCENE);

    const Widget countdown = screen.Plate("Countdown", "pill", Box(410, 710, 220, 100));
    countdown.Icon("clock", Square(-96, 4, 108));
    // The label starts with the full battle time, written in the number format of the device's
    // culture.
    const std::string fullTime =
        screen.Node().GetWorld().devices.culture.FormatOneDecimal(BossBattleManager::BATTLE_SECONDS);
    battle.timerText =
        countdown.Label("TimerText", Box(26, 0, 140, 80), theme::BOLD.Sized(58), fullTime).Get<TextLabel>();

    const Widget health = screen.Gauge("BossHealthSlider", "bar_red", Box(0, 566, 1030, 96));
    // Both fields must be set before the BossHealthBar below is added, as its settings are read
    // from them.
    battle.bossHealthBar = health.Get<Slider>();
    battle.bossHealthText = health.Label("BossHealthText", Box(0, 0, 920, 70), theme::BOLD).Get<TextLabel>();
    // The battle sets only the slider's value; this gives it the boss's range.
    screen.AddManager<BossHealthBar>(BossHealthBar::Settings{battle.bossHealthBar, battle.bossHealthText});
}

void AddBottomBar(const Screen& screen, BossBattleManager& battle) {
    // The hint sits at the height of the result's buttons. The result panel spans -730 to 330 on
    // the screen, so it lies over the hint once it opens.
    screen.Caption("battle_hint", Box(0, RESULT_BUTTONS_Y, 900, 80), theme::BOLD.Sized(56));

    // Takes its height from the attack button, so the two stay in line if that button is moved.
    const Widget strength = screen.Plate("Strength", "pill", Box(-170, FART_BUTTON.center.y, 600, 108));
    strength.Icon("strength", Square(-272, 4, 128));
    battle.playerStrengthText = strength.Label("PlayerStrengthText", Box(36, 0, 470, 80), theme::BOLD).Get<TextLabel>();

    const Widget fart = screen.PlainButton("FartButton", FART_BUTTON, theme::VIOLET);
    fart.OnClick(battle, &BossBattleManager::UseFartAttack).Icon("fart", Square(0, 8, 176));
    battle.fartAttackButton = fart.Get<Button>();
    // The chain ends at the label inside the small plate, so the battle holds the text and not the
    // plate around it.
    battle.fartAttackCountText = fart.Plate("Charges", "pill", Box(0, -112, 170, 64))
                                     .Label("FartCountText", Box(0, 0, 146, 56), theme::BOLD.Sized(44))
                                     .Get<TextLabel>();
}

// Builds the panel for both outcomes and hands its parts to the battle, which gets the repeat and
// okay buttons without a click handler attached here.
void AddResultPanel(const Screen& screen, BossBattleManager& battle) {
    constexpr float CENTER_Y = -200;
    const Dialog dialog =
        screen.AddDialog("ResultPanel", {.size = {940, 1060}, .centerY = CENTER_Y, .hasCloseButton = false});
    battle.battleResultPanel = dialog.Node();

    // Both ribbons start hidden and without text. Each carries its emblem or icon as a child, so
    // showing or hiding a ribbon takes its picture along.
    const Widget win = dialog.Ribbon("WinText", "ribbon_green").WithText(theme::TITLE.Sized(76)).Hidden();
    win.Emblem("trophy", Square(0, -330, 290));
    battle.textWin = win.Get<TextLabel>();
    const Widget lose = dialog.Ribbon("LoseText", "ribbon_red").WithText(theme::TITLE.Sized(72)).Hidden();
    lose.Icon("skull", Square(0, -330, 290));
    battle.textLose = lose.Get<TextLabel>();

    const Widget gain = dialog.Plate("Gain", "well", Box(0, -160, 800, 200));
    gain.Icon("strength", Square(-290, 0, 150));
    gain.Caption("battle_result_gain", Box(60, 60, 540, 50), theme::HINT);
    battle.resultText = gain.Label("ResultText", Box(60, -24, 540, 130), theme::PRIZE.Sized(100)).Get<TextLabel>();

    // Positions in a dialog count from its own centre, so the screen height is converted: -574 -
    // (-200) = -374.
    const float y = RESULT_BUTTONS_Y - CENTER_Y;
    battle.repeatButton =
        dialog.IconTextButton("RepeatButton", "repeat", "battle_repeat", Box(-206, y, 388, 156), theme::ORANGE)
            .Get<Button>();
    battle.okayButton =
        dialog.TextButton("OkayButton", "battle_okay", Box(206, y, 388, 156), theme::GREEN).Get<Button>();
}

}  // namespace

// The manager is added first because each step after it fills in some of its fields. The cloud
// comes last, since it refers to nodes made by the steps before it.
void BuildBossBattle(World& world, Content& content) {
    // BossToShow reads this when a selection scene is built later, to bring the same boss back
    // into view.
    content.lastFoughtBoss = GameManager::currentBossNumber;

    // The backdrop follows the boss's world, even if the player came from the tab with all bosses:
    // boss 11 is past the first world's last boss, 10, and so gets "world2".
    const Screen screen(world, WorldOf(GameManager::currentBossNumber).backdrop);
    auto& battle = screen.AddManager<BossBattleManager>();
    AddBosses(screen, battle);
    AddDamageNumbers(screen, battle);
    AddSounds(screen, battle);
    AddTopBar(screen, battle);
    AddBottomBar(screen, battle);
    AddResultPanel(screen, battle);
    AddCloud(screen, battle, content);
    screen.Finish();
}

}  // namespace clicker
