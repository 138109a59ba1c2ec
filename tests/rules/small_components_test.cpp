/*
 * Exercises small menu components one at a time: scene buttons, a panel closer with its click
 * sound, a scaler and the device identifier display. Each test builds a canvas with just the nodes
 * it needs, taps buttons or lets frames pass, and reads the outcome from the scene, the log, the
 * audio record or the host.
 */
#include "game_fixture.h"
#include "meta/button_click_listener.h"
#include "meta/device_id_display.h"
#include "meta/legacy_animated_scaler.h"
#include "meta/panel_closer.h"
#include "meta/scene_change_buttons.h"

namespace clicker {
namespace {

using SmallComponentsTest = GameTest;

TEST_F(SmallComponentsTest, ASceneButtonNeedsANameButNoConnection) {
    LaunchMenu([&](SceneNode& canvas) {
        AddButton(canvas, "Back").Node().Add<BackButtonHandler>();
        AddButton(canvas, "Play").Node().Add<PlayButtonHandler>("BossSelection");
    });
    Tap("Back");
    EXPECT_THAT(TakeProblems(), ElementsAre("error: Название сцены не задано!"));
    // Being offline shows the panel in the new scene but must not stop the scene change.
    network.isOnline = false;
    Tap("Play");
    EXPECT_EQ(world->SceneName(), "BossSelection");
    EXPECT_TRUE(IsShown("NoInternetPanel"));
}

TEST_F(SmallComponentsTest, TheExitButtonStaysDeadWithoutAGameManager) {
    // The launch adds nothing but the button, so the handler finds no GameManager and the scene
    // stays "Test".
    LaunchWith([&](World&) { AddButton(world->AddNode("Top"), "Exit").Node().Add<ExitButtonHandler>("Empty"); });
    Tap("Exit");
    EXPECT_EQ(world->SceneName(), "Test");
    EXPECT_THAT(TakeProblems(), ElementsAre("error: GameManager не найден!"));
}

TEST_F(SmallComponentsTest, ACloseButtonHidesItsPanelAndClicksOnceEachTime) {
    LaunchMenu([&](SceneNode& canvas) {
        SceneNode& close = AddButton(AddPanel(canvas, "Notice"), "Close").Node();
        close.Add<PanelCloser>().panelToClose = close.Parent();
        close.Add<ButtonClickListener>();
        close.Add<SoundEmitter>(SoundClip{"click"});
    });
    // Sounds add up over the rounds. A listener registered again at each activation would play
    // twice in round two, making three sounds instead of two.
    for (int round = 1; round <= 2; ++round) {
        Node("Notice").SetActive(true);
        Frame();
        Tap("Close");
        EXPECT_FALSE(IsShown("Notice"));
        EXPECT_THAT(audio.played, SizeIs(round));
    }
}

TEST_F(SmallComponentsTest, TheScalerCompoundsWhereNothingRewritesTheScale) {
    LaunchMenu([](SceneNode& canvas) { canvas.Add<LegacyAnimatedScaler>(); });
    Get<LegacyAnimatedScaler>("Canvas").SetOverallScale(2);
    // The factor multiplies the current scale on every frame: 1 becomes 2, then 4, then 8.
    Wait(3 * FRAME);
    EXPECT_EQ(Node("Canvas").GetTransform().localScale, Vec3::All(8));
}

TEST_F(SmallComponentsTest, TheDeviceIdentifierIsShownAndCopiedOnRequest) {
    LaunchMenu([&](SceneNode& canvas) {
        canvas.Add<DeviceIdDisplay>(DeviceIdDisplay::Settings{AddLabel(canvas, "Id"), AddButton(canvas, "Copy")});
    });
    EXPECT_EQ(Text("Id"), host.deviceId);
    EXPECT_EQ(host.clipboard, "");
    // Without a clipboard the tap must not log that the identifier was copied.
    host.hasClipboard = false;
    Tap("Copy");
    EXPECT_THAT(logged.infos, Each(Not(HasSubstr("скопирован"))));

    host.hasClipboard = true;
    Tap("Copy");
    EXPECT_EQ(host.clipboard, host.deviceId);
    EXPECT_EQ(logged.infos.back(), "Device ID скопирован в буфер обмена!");
}

}  // namespace
}  // namespace clicker
