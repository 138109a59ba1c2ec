/*
 * Checks sign-in, the reporting of strength and the leaderboard panel against a fake games
 * service. SetUp launches a menu that holds both managers, so each test begins with the scene
 * running. The fake records calls, reports and page requests, and the tests answer them through
 * the stored callbacks whenever they like, even after the scene is gone. Time is moved by frames,
 * which drives the five second reports and the ten second refreshes.
 */
#include "game_fixture.h"
#include "online/games_service_auth_manager.h"
#include "online/leaderboard_manager.h"

namespace clicker {
namespace {

class OnlineTest : public GameTest {
protected:
    void SetUp() override {
        LaunchMenu([&](SceneNode& canvas) {
            canvas.Add<GamesServiceAuthManager>().signInButton = AddButton(canvas, "SignIn");
            auto& board = canvas.Add<LeaderboardManager>();
            SceneNode& panel = canvas.AddChild("Board");
            board.leaderboardID = "heroes";
            board.leaderboardPanel = panel;
            board.openButton = AddButton(canvas, "Open");
            board.closeButton = AddButton(panel, "Close");
            board.playerRankText = AddLabel(panel, "Own");
            // The number of labels decides how many top rows are requested, here three.
            board.topPlayersText = {AddLabel(panel, "Row1"), AddLabel(panel, "Row2"), AddLabel(panel, "Row3")};
        });
    }

    // Lists the scores in the order they were sent, whether or not they were answered.
    std::vector<int64_t> Reported() const {
        std::vector<int64_t> scores;
        for (const auto& report : games.reports) {
            scores.push_back(report.score);
        }
        return scores;
    }
};

TEST_F(OnlineTest, SignInFollowsActivationAndItsStatusIsLoggedEvenAfterTheSceneIsLeft) {
    Tap("SignIn");
    // The last three calls are the sign-in attempts, and games.signIns holds their callbacks in
    // the same order.
    ASSERT_THAT(games.calls, ElementsAre("activate", "debug log", "activate", "silent", "silent", "interactive"));
    Load("BossSelection");
    logged.infos.clear();
    games.signIns[0](SignInStatus::Success);
    games.signIns[1](SignInStatus::InternalError);
    games.signIns[2](SignInStatus::Cancelled);
    EXPECT_THAT(logged.infos, ElementsAre("Silent sign-in status: Success", "Sign-in status: InternalError",
                                          "Manual sign-in status: Cancelled"));
}

TEST_F(OnlineTest, AChangedStrengthIsReportedEveryFiveSecondsWhileSignedIn) {
    Wait(5s);
    games.isSignedIn = true;
    // The check at 5 s found nobody signed in. The next is due at 10 s, and this wait stops one
    // frame before it.
    Wait(5s - FRAME);
    EXPECT_THAT(Reported(), IsEmpty());
    Frame();
    // Both changes fall between two checks, so 101 is never sent. The 20 s that follow hold
    // several checks but one report, since 102 then stays the same.
    Game().ChangeStrength(1);
    Game().ChangeStrength(1);
    Wait(20s);
    ASSERT_THAT(Reported(), ElementsAre(100, 102));
    EXPECT_EQ(games.reports[0].leaderboardId, "heroes");
}

TEST_F(OnlineTest, AFailedReportIsSentAgainOnlyWhenTheMenuLoadsAgain) {
    games.isSignedIn = true;
    Wait(5s);
    games.reports.at(0).answer(false);
    EXPECT_EQ(logged.infos.back(), "Reported strength 100: False");
    // The strength is still 100, so a failed answer alone does not cause another report. The
    // reloaded menu starts afresh and reports at once.
    Wait(20s);
    EXPECT_THAT(Reported(), ElementsAre(100));
    Load("Menu");
    EXPECT_THAT(Reported(), ElementsAre(100, 100));
}

TEST_F(OnlineTest, ThePanelShowsTheTopRowsAndThePlayersOwn) {
    games.isSignedIn = true;
    Tap("Open");
    ASSERT_THAT(games.pages, SizeIs(2));
    const auto& top = games.pages[0];
    const auto& own = games.pages[1];
    EXPECT_TRUE(top.query.start == LeaderboardStart::Top && top.query.rowCount == 3);
    EXPECT_TRUE(own.query.start == LeaderboardStart::PlayerCentered && own.query.rowCount == 1);

    // The first score does not fit in 32 bits. Ranks come from the reply, so a tie shows 1 twice,
    // and a name that looks like a placeholder is shown as it is. The row without an entry shows
    // its own position.
    top.answer({true, {{1, "ann", 5'000'000'000}, {1, "{0}", 5}}});
    // A failed reply is logged and leaves the rows as they were.
    top.answer({false, {}});
    EXPECT_THAT(TakeProblems(), ElementsAre("error: Failed to load top scores"));
    EXPECT_EQ(Text("Row1"), "1. ann - 5,000,000,000");
    EXPECT_EQ(Text("Row2"), "1. {0} - 5");
    EXPECT_EQ(Text("Row3"), "3. -");

    // A reply without rows and a failed reply with a row must both end in "No data". The good
    // answer before each makes sure that the old text is really replaced.
    for (const ScorePage& useless : {ScorePage{true, {}}, ScorePage{false, {{1, "me", 1}}}}) {
        own.answer({true, {{1234, "me", 1000}}});
        EXPECT_EQ(Text("Own"), "1234. me - 1,000");
        own.answer(useless);
        EXPECT_EQ(Text("Own"), "No data");
    }
}

TEST_F(OnlineTest, OneLoopRefreshesThePanelEveryTenSecondsWhileItIsShown) {
    EXPECT_FALSE(IsShown("Board"));
    Tap("Open");
    Tap("Open");
    EXPECT_EQ(Text("Own"), "No Authorization GamesService...");
    // While signed out only the top page is requested, so the pages count the refreshes: one on
    // opening, then at 10 s and 20 s. A second loop from the second tap would add more.
    Wait(25s);
    EXPECT_THAT(games.pages, SizeIs(3));

    Tap("Close");
    Tap("Open");
    EXPECT_THAT(games.pages, SizeIs(4));
    // Hiding the panel without its button must end the loop as well.
    Node("Board").SetActive(false);
    Wait(25s);
    EXPECT_THAT(games.pages, SizeIs(4));
    Tap("Open");
    EXPECT_THAT(games.pages, SizeIs(5));
}

TEST_F(OnlineTest, AMissingLabelIsSkippedAndAReplyAfterTheSceneIsDropped) {
    games.isSignedIn = true;
    Tap("Open");
    Node("Row1").Destroy();
    Node("Own").Destroy();
    Frame();
    // Four entries meet three labels, the first of them destroyed. The others keep their places,
    // so Row3 still gets the third entry.
    const ScorePage page{true, {{1, "a", 4}, {2, "b", 3}, {3, "c", 2}, {4, "d", 1}}};
    games.pages.at(0).answer(page);
    games.pages.at(1).answer(page);
    EXPECT_EQ(Text("Row3"), "3. c - 2");

    // The new menu has fresh, empty labels of the same names, and answers to the old requests must
    // not reach them.
    Load("Menu");
    games.pages.at(0).answer(page);
    games.pages.at(0).answer({false, {}});
    games.pages.at(1).answer(page);
    EXPECT_EQ(Text("Row3") + Text("Own"), "");
}

}  // namespace
}  // namespace clicker
