/*
 * Checks the settings panel: promo codes, volume, links and closing. Opening it launches a new
 * menu with the controls and toggles the panel, so a second opening within a test acts as a
 * restart that reads the store again. Input goes through taps and text events as a player would
 * send it. The results are read from the labels, the store and the fake audio and host.
 */
#include "game_fixture.h"
#include "meta/button_click_listener.h"
#include "meta/settings_manager.h"

namespace clicker {
namespace {

class SettingsTest : public GameTest {
protected:
    void OpenSettings() {
        LaunchMenu([&](SceneNode& canvas) {
            SceneNode& backdrop = AddPanel(canvas, "Backdrop");
            SceneNode& panel = AddPanel(canvas, "Settings");
            const SettingsManager::Controls controls{panel,
                                                     backdrop,
                                                     AddBox(panel, "Promo").Add<TextInput>(),
                                                     AddButton(panel, "Submit"),
                                                     AddLabel(panel, "Feedback"),
                                                     AddButton(panel, "YouTube"),
                                                     AddButton(panel, "Telegram"),
                                                     AddButton(panel, "TikTok"),
                                                     AddButton(panel, "Close"),
                                                     AddBox(panel, "Volume").Add<Slider>()};
            // Has to follow the controls, which create the Close button that is looked up here.
            Node("Close").Add<ButtonClickListener>().clickSoundSource = AddSound(canvas, "click");
            canvas.Add<SettingsManager>(controls, SocialLinks{"https://y", "https://tg", "https://tt"});
        });
        // The panel starts closed, so the toggle opens it.
        Get<SettingsManager>("Canvas").ToggleSettings();
        Frame();
    }

    void Submit(const std::string& text) {
        // The field keeps its text after a refused code, so it is emptied first. The tap then
        // gives it the focus that the text event needs.
        Get<TextInput>("Promo").SetText("");
        Tap("Promo");
        Send({TextEvent{text}});
        Tap("Submit");
    }

    std::string Typed() const { return Get<TextInput>("Promo").Text(); }
    Color FeedbackColor() const { return Get<TextLabel>("Feedback").color; }
};

TEST_F(SettingsTest, EachCodePaysOnceAndIsStoredTogetherWithItsMark) {
    // The balance survives the relaunches and grows by 10 with each code, up to 50 after the
    // fifth.
    for (int coins = 10; const std::string code : {"WELCOME", "BOSS33", "THUNDER", "POWERUP", "BEANS"}) {
        OpenSettings();
        Submit(code);
        // The coins and the mark must share one write. Otherwise an end between two writes could
        // pay without the mark or mark without paying.
        EXPECT_TRUE(WroteOnce({{"Coins", coins}, {"PromoCode_Used_" + code, 1}}));
        EXPECT_EQ(Text("Feedback"), "You received 10 coins");
        EXPECT_EQ(FeedbackColor(), (Color{0, 1, 0, 1}));
        EXPECT_EQ(Typed(), "");

        // After the relaunch only the stored mark can tell that the code was used.
        OpenSettings();
        Submit(code);
        EXPECT_EQ(Text("Feedback"), "Promo code already used");
        // The yellow is 235 / 255 green and 4 / 255 blue.
        EXPECT_EQ(FeedbackColor(), (Color{1, 0.92156863F, 0.015686275F, 1}));
        EXPECT_EQ(Typed(), code);
        EXPECT_EQ(Game().coins, coins);
        coins += 10;
    }
}

TEST_F(SettingsTest, TypingTurnsToUpperCaseWithTheCaretAtTheEnd) {
    OpenSettings();
    Tap("Promo");
    // "ean" becomes "EAN", and Home and "b" make it "BEAN" with the caret moved to the end, so "s"
    // completes "BEANS". A caret left after the B would give "BSEAN".
    Send({TextEvent{"ean"}, EditKey::Home, TextEvent{"b"}, TextEvent{"s"}});
    EXPECT_EQ(Typed(), "BEANS");
}

TEST_F(SettingsTest, AnythingElseIsInvalidAndLogsAtMostOneLine) {
    // Spaces and line breaks are not trimmed off a valid code. The others are a format
    // placeholder, a byte that is not valid UTF-8 and a very long text.
    for (const std::string& text :
         std::vector<std::string>{"", "BEANS ", "{0}", "BEANS\n", "BEANS\xFF", std::string(100'000, 'x')}) {
        OpenSettings();
        logged.infos.clear();
        Submit(text);
        EXPECT_EQ(Text("Feedback"), "Invalid promo code");
        EXPECT_EQ(FeedbackColor(), (Color{1, 0, 0, 1}));
        // An empty field is refused without a log line.
        EXPECT_THAT(logged.infos, SizeIs(text.empty() ? 0 : 1));
    }
    EXPECT_THAT(storage.writes, IsEmpty());
}

TEST_F(SettingsTest, ClosingStillClicksAndReopeningClearsTheForm) {
    OpenSettings();
    Submit("wrong");
    // The click listener sits on a button that this tap hides, while its sound source hangs on the
    // canvas, outside the panel.
    Tap("Close");
    EXPECT_FALSE(IsShown("Settings") || IsShown("Backdrop"));
    EXPECT_THAT(audio.played, ElementsAre("click"));
    Get<SettingsManager>("Canvas").ToggleSettings();
    EXPECT_EQ(Typed() + Text("Feedback"), "");
}

TEST_F(SettingsTest, TheVolumeAppliesAtOnceAndIsStoredWithTheNextSave) {
    OpenSettings();
    EXPECT_EQ(Get<Slider>("Volume").Value(), 1);
    // Showing the default volume must not store it.
    EXPECT_FALSE(preferences->HasKey("GameVolume"));
    const Vec2 quarter = Get<Slider>("Volume").PointAt(0.25F);
    Send({Press(quarter), Release(quarter)});
    EXPECT_EQ(audio.volume, 0.25F);
    // The mixer has already changed, but the store is written only when the game quits.
    EXPECT_THAT(storage.writes, IsEmpty());

    world->Quit();
    // The mixer is set back, so the 0.25 after the relaunch can only come from the store.
    audio.volume = 1;
    OpenSettings();
    EXPECT_EQ(audio.volume, 0.25F);
    EXPECT_EQ(Get<Slider>("Volume").Value(), 0.25F);
}

TEST_F(SettingsTest, ABadStoredVolumeNeverReachesTheMixer) {
    // Numbers outside 0 to 1 are brought to the nearer end, even -1e300, which does not fit in a
    // float. NaN and text have no nearer end and give the default of 1.
    for (const auto& [stored, heard] : std::vector<std::pair<PreferenceValue, float>>{
             {7.0, 1}, {-1.0, 0}, {-1e300, 0}, {std::nan(""), 1}, {"loud", 1}}) {
        storage.values = {{"GameVolume", stored}};
        audio.volume = 1;
        OpenSettings();
        EXPECT_EQ(audio.volume, heard);
        EXPECT_EQ(Get<Slider>("Volume").Value(), heard);
    }
}

TEST_F(SettingsTest, EachLinkButtonOpensItsOwnPage) {
    OpenSettings();
    for (const char* button : {"YouTube", "Telegram", "TikTok"}) {
        Tap(button);
    }
    EXPECT_THAT(host.openedLinks, ElementsAre("https://y", "https://tg", "https://tt"));
}

}  // namespace
}  // namespace clicker
