/*
 * Follows the gate that stops the game while there is no connection. The fake network is switched
 * off and on, and after some frames the time scale and the panel are compared as a pair. The gate
 * gives time back only if it was the one that froze it, which is why the tests set the time scale
 * by hand at different moments.
 */
#include "game_fixture.h"

namespace clicker {
namespace {

class ConnectivityTest : public GameTest {
protected:
    // The time scale, and whether the panel is up.
    using State = std::pair<float, bool>;
    State Gate() const { return {world->time.timeScale, IsShown("NoInternetPanel")}; }
};

TEST_F(ConnectivityTest, ALostConnectionIsNoticedWithinThreeSecondsAndItsReturnAtOnce) {
    Launch("Menu");
    network.isOnline = false;
    // The loss shows up only at a periodic check, whereas a return is seen on the very next frame.
    Wait(2.9s);
    EXPECT_EQ(Gate(), State(1, false));
    Wait(0.2s);
    EXPECT_EQ(Gate(), State(0, true));

    network.isOnline = true;
    Frame();
    EXPECT_EQ(Gate(), State(1, false));
}

TEST_F(ConnectivityTest, OverFrozenTimeThePanelStillGoesAndTheTimeScaleIsLeftAlone) {
    Launch("Menu");
    world->time.timeScale = 0;
    network.isOnline = false;
    // Asking for a scene checks the connection at once: the panel is up within a second and the
    // scene does not change.
    Game().LoadScene("BossSelection");
    Wait(1s);
    EXPECT_EQ(Gate(), State(0, true));
    EXPECT_EQ(world->SceneName(), "Menu");

    network.isOnline = true;
    Frame();
    // Time had been frozen before the loss, so the gate leaves it at 0.
    EXPECT_EQ(Gate(), State(0, false));
}

TEST_F(ConnectivityTest, TheGateFreezesOnceForEachLossAndAlwaysGivesBackOne) {
    network.isOnline = false;
    Launch("Menu");
    EXPECT_EQ(Gate(), State(0, true));

    world->time.timeScale = 1;
    Load("BossSelection");
    Wait(4s);
    // Still the same loss, so the new scene gets the panel but time is not frozen again.
    EXPECT_EQ(Gate(), State(1, true));

    world->time.timeScale = 0;
    network.isOnline = true;
    Frame();
    // The gate did freeze time for this loss, so it sets 1, even over a 0 that came from
    // elsewhere.
    EXPECT_EQ(Gate(), State(1, false));
}

TEST_F(ConnectivityTest, ASceneWithoutACanvasIsReportedAndStillFreezes) {
    Launch("Menu");
    network.isOnline = false;
    Load("Empty");
    // Without a canvas there is nowhere to put the panel, but time stops all the same.
    EXPECT_EQ(world->time.timeScale, 0);
    EXPECT_THAT(TakeProblems(), AllOf(Contains(StartsWith("error: GameManager: Canvas не найден")),
                                      Contains(StartsWith("error: GameManager: Нет подключения"))));
    network.isOnline = true;
    Load("Menu");
    EXPECT_EQ(Gate(), State(1, false));
}

}  // namespace
}  // namespace clicker
