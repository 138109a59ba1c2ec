/*
 * Checks which language is chosen and stored, and how labels follow it. The fixture's menu has two
 * translated labels and a button for each language. Tapping a button goes through the binder to
 * the manager, which stores the choice and makes the visible labels look up their keys again.
 * Tests that need other objects replace the menu or launch without it.
 */
#include "game_fixture.h"
#include "localization/language_button_binder.h"
#include "localization/localized_text.h"

namespace clicker {
namespace {

class LocalizationTest : public GameTest {
protected:
    LocalizationTest() {
        DefineScene("Menu", [&](SceneNode& canvas) {
            AddLabel(canvas, "Title").Node().Add<LocalizedText>("boss_reward_label");
            AddLabel(canvas, "Other").Node().Add<LocalizedText>("boss_status_closed");
            AddButton(canvas, "English").Node().Add<LanguageButtonBinder>().targetLanguage = Language::English;
            AddButton(canvas, "Russian").Node().Add<LanguageButtonBinder>().targetLanguage = Language::Russian;
        });
    }

    // Needs a launch first, because the manager is created along with the first scene.
    static std::string Translate(const std::string& key) { return LocalizationManager::Instance->GetTranslation(key); }
};

TEST_F(LocalizationTest, RussianIsTheDefaultAndOnlyARealChangeIsStored) {
    Launch("Menu");
    // Russian is already current, so this tap must not write to the store.
    Tap("Russian");
    EXPECT_EQ(Text("Title"), "Приз");
    EXPECT_THAT(storage.writes, IsEmpty());

    Tap("English");
    EXPECT_EQ(Text("Title"), "Reward");
    EXPECT_TRUE(WroteOnce({{"SelectedLanguage", 0}}));
    Launch("Menu");
    EXPECT_EQ(Text("Title"), "Reward");
}

TEST_F(LocalizationTest, AHiddenLabelCatchesUpWhenShownAndNothingSubscribesTwice) {
    Launch("Menu");
    // Each showing is a chance to subscribe again. After two rounds one tap must still produce one
    // call of SetLanguage and one update of Title.
    for (const bool active : {false, true, false, true}) {
        Node("Title").SetActive(active);
        Node("English").SetActive(active);
    }
    // A hidden label keeps its old text through the change and is translated when it is shown
    // again.
    Node("Other").SetActive(false);
    logged.infos.clear();
    Tap("English");
    EXPECT_THAT(logged.infos, Contains(HasSubstr("SetLanguage вызван")).Times(1));
    EXPECT_THAT(logged.infos, Contains(HasSubstr("UpdateText вызван")).Times(1));
    EXPECT_EQ(Text("Other"), "Заперт");
    Node("Other").SetActive(true);
    EXPECT_EQ(Text("Other"), "Closed");
}

TEST_F(LocalizationTest, TheFirstRowOfAKeyCountsAndAMissingKeyIsShownAsSuch) {
    // An empty text is a valid translation and comes back as such, not as a missing key. The later
    // English key "Twice" differs from "twice" only in case and must neither match it nor serve as
    // a fallback.
    russian.entries.insert(russian.entries.end(), {{"twice", "first"}, {"twice", "second"}, {"blank", ""}});
    english.entries.push_back({"Twice", "English only"});
    Launch("Menu");
    EXPECT_THAT(TakeProblems(), ElementsAre("warning: LocalizationManager: Обнаружен дубликат ключа: twice в Russian"));
    EXPECT_EQ(Translate("twice"), "first");
    EXPECT_EQ(Translate("blank"), "");

    Get<LocalizedText>("Title").SetTranslationKey("Twice");
    EXPECT_EQ(Text("Title"), "MISSING KEY: Twice");
    EXPECT_THAT(TakeProblems(), SizeIs(2));
    russian.entries.push_back({"Twice", "added later"});
    EXPECT_EQ(Translate("Twice"), "added later");
}

TEST_F(LocalizationTest, AnUnknownStoredLanguageHasNoTextsUntilAButtonIsPressed) {
    // 2 is neither of the two languages. It stays current, which makes the tap on Russian a real
    // change that fills the labels.
    storage.values = {{"SelectedLanguage", 2}};
    Launch("Menu");
    EXPECT_EQ(Text("Title"), "MISSING KEY: boss_reward_label");
    EXPECT_THAT(TakeProblems(),
                Contains("error: LocalizationManager: Localization Data для 2 не назначен или отсутствует!"));
    Tap("Russian");
    EXPECT_EQ(Text("Title"), "Приз");
}

TEST_F(LocalizationTest, ALabelOlderThanTheManagerIsFilledAtItsStart) {
    LaunchWith([&](World&) {
        // The label is created before the manager, so its first attempt finds no instance and is
        // logged. The text must then arrive when the manager starts.
        AddLabel(world->AddNode("Top"), "Title").Node().Add<LocalizedText>("boss_reward_label");
        world->AddNode("Manager").Add<LocalizationManager>().russianLocalizationData = russian;
    });
    EXPECT_EQ(Text("Title"), "Приз");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Instance не доступен для Title")));
}

TEST_F(LocalizationTest, WithoutItsLabelOrButtonAComponentDisablesItself) {
    LaunchMenu([](SceneNode& canvas) {
        // The components sit on the canvas itself, which has neither a label nor a button.
        canvas.Add<LocalizedText>("boss_reward_label");
        canvas.Add<LanguageButtonBinder>();
    });
    EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("error"), StartsWith("error")));
    EXPECT_FALSE(Get<LocalizedText>("Canvas").IsEnabled());
    EXPECT_FALSE(Get<LanguageButtonBinder>("Canvas").IsEnabled());
}

}  // namespace
}  // namespace clicker
