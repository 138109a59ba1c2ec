// The language, the sound and the links.
#include "app/translation_file.h"
#include "journey.h"
#include "localization/localized_text.h"
#include "platform/ui/slider.h"

namespace clicker {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using Settings = Journey;

// Drives the whole game from outside and checks what the settings menu changes: texts, volume,
// links, the copied identifier and the click sound. The first tests go through the fixture, which
// starts the game, plays script steps and gathers logged complaints for TakeComplaints. Two tests
// build their own Game around one World, to do without a window or to record the sounds played.
// There the test runs frames itself, since nodes are looked up and pressed only after a first
// frame.
TEST_F(Settings, EveryLabelFollowsTheLanguage) {
    options.isDeveloper = true;
    Start();
    for (const auto& [button, language] : {std::pair{"EnglishButton", "en"}, {"RussianButton", "ru"}}) {
        LocalizationData table;
        LoadTranslationFile(Assets::OfThisProgram(), language, table);
        const auto expectTranslated = [&] {
            // FindAll passes over inactive objects, so the labels of a panel are checked only
            // while it is open. That is why this runs again after each step below.
            for (const LocalizedText* text : GetWorld().FindAll<LocalizedText>()) {
                EXPECT_EQ(text->Node().Get<TextLabel>()->text, table.GetTranslation(text->TranslationKey(), log));
            }
        };
        Do(CLOSE_GIFTS + "tap SettingsButton\ntap " + button);
        expectTranslated();
        Do("tap SettingsPanel/CloseButton");
        for (const std::string panel : {"Shop", "Daily", "Leaderboard", "Developer"}) {
            player->Tap(panel + "Button");
            expectTranslated();
            player->Tap(panel + "Panel/CloseButton");
        }
        for (const char* step : {"PlayButton", "BossPanel (1)"}) {
            player->Tap(step);
            expectTranslated();
        }
        player->Wait(10.1);
        expectTranslated();
        EXPECT_EQ(player->TextOf("WinText"), table.GetTranslation("battle_result_win", log));
        player->Tap("OkayButton");
        EXPECT_EQ(player->TextOf("BossPanel (1)/StatusText"), table.GetTranslation("boss_reward_label", log) + ": +25");
        // One win must leave the ninth boss closed, and its label must still follow the language.
        EXPECT_EQ(player->TextOf("BossPanel (9)/StatusText"), table.GetTranslation("boss_status_closed", log));
        player->Tap("BackButton");
    }
}

TEST_F(Settings, TheLanguageSurvivesAKill) {
    Play(CLOSE_GIFTS + "tap SettingsButton\ntap EnglishButton\nkill");
    // No language is chosen here. A fresh game speaks Russian, as the notice expected in a later
    // test shows, so PLAY can only come from the choice stored before the kill.
    Play("expect PlayButton PLAY");
}

TEST_F(Settings, TheVolumeIsBackByTheFirstFrameAndNeverOutOfRange) {
    Play(CLOSE_GIFTS + "tap SettingsButton\nslide VolumeSlider 0.25");
    Start();
    // Read straight after the start, with no step played, so the stored volume must already be
    // applied.
    EXPECT_NEAR(GetWorld().Volume(), 0.25, 0.001);
    EXPECT_NEAR(player->Find("VolumeSlider").Get<Slider>()->Value(), 0.25, 0.001);

    // Below the range gives 0 and above it gives 1. 1e300 doesn't even fit a float, and a text in
    // place of a number falls back to full volume.
    for (const auto& [stored, volume] : {std::pair<PreferenceValue, float>{-3.0, 0}, {1e300, 1}, {"loud", 1}}) {
        Store({{"GameVolume", stored}});
        Start();
        EXPECT_EQ(GetWorld().Volume(), volume);
    }
}

TEST_F(Settings, EachLinkButtonHasItsOwnAddressAndRefusesOneThatIsNotOnTheWeb) {
    // None of these is a web address, so each tap must end in a complaint. The complaint quotes
    // the address, which shows which button uses which link.
    options.links = {"first:link", "second:link", "third:link"};
    Start();
    Do(CLOSE_GIFTS + "tap SettingsButton\ntap YouTubeButton\ntap TelegramButton\ntap TikTokButton");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("'first:link' is not"), HasSubstr("'second:link' is not"),
                                              HasSubstr("'third:link' is not")));
}

TEST_F(Settings, TheMenuSaysThatTheIdentifierWasCopiedOnlyIfItWas) {
    Play(CLOSE_GIFTS + R"(tap SettingsButton
                          tap CopyDeviceIdButton
                          expect-shown Notice
                          expect NoticeText "ID устройства скопирован")");

    // Without a window there is no clipboard.
    const Assets assets = Assets::OfThisProgram();
    ManualClock clock(settings.now);
    SilentAudio audio;
    Game game(options, {assets, log, clock, audio}, 1);
    World& world = game.GetWorld();
    world.RunFrame();
    // FindNode doesn't see inactive objects, so the closed panel is reached through its parent.
    // Once it is active, the button inside can be found by name.
    world.FindNode("Canvas")->FindChild("SettingsPanel")->SetActive(true);
    world.FindNode("CopyDeviceIdButton")->Get<Button>()->onClick.Raise();
    world.RunFrame();
    EXPECT_EQ(world.FindNode("Notice"), nullptr);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("Cannot copy")));
}

// Keeps the file name of each clip played and reports that nothing is playing, so a sound is never
// held back because an earlier one still rings.
struct RecordingAudio final : Audio {
    Voice Play(const SoundClip& clip) override {
        played.push_back(clip.file);
        return 0;
    }
    void Stop(Voice /*voice*/) override {}
    bool IsPlaying(Voice /*voice*/) const override { return false; }
    void SetVolume(float /*volume*/) override {}
    void SetPaused(bool /*paused*/) override {}

    Words played;
};

TEST_F(Settings, EveryMenuButtonClicksOnce) {
    options.isDeveloper = true;
    const Assets assets = Assets::OfThisProgram();
    ManualClock clock(settings.now);
    RecordingAudio audio;
    const Log quiet(LogLevel::Error, [](LogLevel /*level*/, const std::string& /*line*/) {});
    Game game(options, {assets, quiet, clock, audio}, 1);
    World& world = game.GetWorld();
    world.RunFrame();

    // The scene is loaded afresh for each button, as the previous press may have changed or left
    // it. The index therefore has to mean the same button after every load.
    for (size_t index = 0, count = AllInScene<Button>(world).size(); index < count; ++index) {
        world.LoadScene(MENU_SCENE);
        world.RunFrame();
        world.FindNode("Canvas")->FindChild("DailyPanel")->SetActive(false);
        const Button& button = *AllInScene<Button>(world).at(index);
        const std::string name = button.Node().Parent()->Name() + "/" + button.Node().Name();
        // A button can be pressed only if all its ancestors are active too, so the walk goes up to
        // the root.
        for (SceneNode* node = &button.Node(); node != nullptr; node = node->Parent()) {
            node->SetActive(true);
        }
        world.RunFrame();

        // Cleared after the frame that activates the button, so that only sounds caused by the
        // press are counted.
        audio.played.clear();
        const Vec2 point = Placement::Of(button.Node()).center;
        using enum PointerEvent::Phase;
        world.RunFrame(std::array<InputEvent, 2>{PointerEvent{Press, point}, PointerEvent{Release, point}});
        // Other sounds may play as well, but the click must be heard exactly once.
        EXPECT_THAT(audio.played, Contains("sounds/click.wav").Times(1)) << name;
    }
}

}  // namespace
}  // namespace clicker
