/*
 * Checks the request for granted coins and what each kind of reply leads to. The receiver asks the
 * server when the menu is loaded, credits a grant to the GameManager and has the popup show the
 * amount. A test launches, answers the recorded request and then looks at the store, the popup and
 * the log. Replies without a grant, unreadable ones and failed ones must leave the store
 * unwritten.
 */
#include "game_fixture.h"
#include "meta/coin_reward_receiver.h"
#include "meta/reward_popup_manager.h"

namespace clicker {
namespace {

class RewardCheckTest : public GameTest {
protected:
    RewardCheckTest() {
        DefineScene("Menu", [this](SceneNode& canvas) { AddRewardCheck(canvas); });
    }

    // Kept apart from the menu's definition so that it can also be built in a world without the
    // persistent objects.
    void AddRewardCheck(SceneNode& canvas) {
        SceneNode& popup = AddPanel(canvas, "Popup");
        // The popup starts active, so finding it hidden proves that its manager hid it.
        popup.SetActive(true);
        canvas.Add<CoinRewardReceiver>(CoinRewardReceiver::Settings{"https://host/reward", "top/secret"});
        canvas.Add<RewardPopupManager>(
            RewardPopupManager::Settings{popup, AddLabel(popup, "Amount"), AddButton(popup, "Close")});
    }

    void Answer(const std::string& text) {
        web.Answer({200, text});
        // Gives the game a frame to act on the reply.
        Frame();
    }
};

TEST_F(RewardCheckTest, EachVisitAsksOnceAndAGrantIsCreditedAndShown) {
    host.deviceId = "my phone";
    Launch("Menu");
    Wait(1s);
    ASSERT_THAT(web.requests, SizeIs(1));
    // The values are form encoded: a space turns into a plus sign and the slash into %2f.
    EXPECT_EQ(web.requests[0].url, "https://host/reward?userID=my+phone&key=top%2fsecret");
    EXPECT_FALSE(IsShown("Popup"));

    Answer(R"({"coins": 2500, "message": "Thanks"})");
    EXPECT_TRUE(WroteOnce({{"Coins", 2500}}));
    EXPECT_TRUE(IsShown("Popup"));
    EXPECT_EQ(Text("Amount"), "2500");
    EXPECT_THAT(logged.infos, Contains("✅ Получено 2500 монет: Thanks"));
    Tap("Close");
    EXPECT_FALSE(IsShown("Popup"));

    Load("Menu");
    EXPECT_THAT(web.requests, SizeIs(2));
}

TEST_F(RewardCheckTest, AGrantThatArrivesAfterTheMenuWasLeftIsStillCredited) {
    Launch("Menu");
    // The scene that sent the request is gone before the answer comes, so crediting must not
    // depend on it.
    Load("BossSelection");
    Answer(R"({"coins": 25})");
    EXPECT_EQ(Text("CoinsText"), "25");
}

TEST_F(RewardCheckTest, WithoutAGameManagerAGrantIsAnErrorAndIsNotShown) {
    // This canvas is built without the persistent objects, so there is nobody to credit. The popup
    // and the "received" line must then stay away too.
    LaunchWith([&](World&) { AddRewardCheck(world->AddNode("Canvas")); });
    Answer(R"({"coins": 25})");
    EXPECT_FALSE(IsShown("Popup"));
    EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("error")));
    EXPECT_THAT(logged.infos, Each(Not(HasSubstr("Получено"))));
}

TEST_F(RewardCheckTest, NoGrantIsOnlyLogged) {
    // A missing amount counts as zero and a missing message as empty. Zero and negative amounts
    // are no grant.
    for (const auto& [reply, line] :
         std::map<std::string, std::string>{{"{}", "Награда: "},
                                            {R"({"coins": 0, "message": "none"})", "Награда: none"},
                                            {R"({"coins": -5})", "Награда: "}}) {
        Launch("Menu");
        Answer(reply);
        EXPECT_EQ(logged.infos.back(), line);
        EXPECT_FALSE(IsShown("Popup"));
    }
    EXPECT_THAT(storage.writes, IsEmpty());
}

TEST_F(RewardCheckTest, AFailedRequestOrAnUnreadableReplyCreditsNothing) {
    // Strings and fractions are refused rather than converted. 4294967301 is 2^32 + 5 and would
    // pass for 5 if it were cut to 32 bits. A message of the wrong type spoils the whole reply,
    // even with a good amount.
    for (const std::string reply : {"", "<html>", R"({"coins": "5"})", R"({"coins": 5.5})", R"({"coins": 4294967301})",
                                    R"({"coins": 5, "message": 1})"}) {
        Launch("Menu");
        Answer(reply);
        EXPECT_THAT(TakeProblems(), ElementsAre("error: Неверный JSON ответ: " + reply));
    }
    Launch("Menu");
    // The body alone would be a valid grant, but the failed status decides.
    web.Answer({500, R"({"coins": 5})", "status 500"});
    Frame();
    EXPECT_THAT(TakeProblems(), ElementsAre("error: Ошибка запроса: status 500"));
    EXPECT_THAT(storage.writes, IsEmpty());
}

TEST_F(RewardCheckTest, TheKeyStaysOutOfTheLogEvenWhenTheReplyQuotesIt) {
    // The three replies reach the log by different ways: as unreadable text, as a message without
    // a grant and as a message with one. The key appears plain and encoded, with the hex digit in
    // both cases. Only the first reply is a problem, hence the single entry below.
    for (const char* reply : {"No such page: /reward?key=top%2Fsecret&x (top%2fsecret)",
                              R"({"message": "bad key top/secret"})", R"({"coins": 1, "message": "top/secret"})"}) {
        Launch("Menu");
        Answer(reply);
    }
    EXPECT_THAT(TakeProblems(), ElementsAre(Not(HasSubstr("secret"))));
    EXPECT_THAT(logged.infos, Each(Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace clicker
