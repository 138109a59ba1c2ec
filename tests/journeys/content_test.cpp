// The pictures, texts and layouts that the scenes are made of.
#include <set>

#include "app/translation_file.h"
#include "journey.h"
#include "localization/localized_text.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace clicker {
namespace {

using Table = std::map<std::string, std::string>;

// Checks the material by two routes: directly from the asset files, and by loading each scene in a
// running game and going through its nodes.
class Contents : public Journey {
protected:
    Table TableOf(const std::string& language) const {
        LocalizationData data;
        LoadTranslationFile(assets, language, data);
        Table table;
        for (const auto& [key, value] : data.entries) {
            // emplace refuses a key that is already present, which is how a repeated entry is
            // noticed; the table keeps the first.
            EXPECT_TRUE(table.emplace(key, value).second) << key << " stands twice";
            EXPECT_NE(value, "") << key;
        }
        return table;
    }

    void InEveryScene(const std::function<void()>& check) {
        // Has to be set before Start for the game to run with it.
        options.isDeveloper = true;
        Start();
        for (const char* scene :
             {"MainMenu", "BossSelection", "BossSelection1", "BossSelection2", "BossSelection3", "BossBattle"}) {
            SCOPED_TRACE(scene);
            // Goes straight to the scene without playing up to it, so a check must not count on
            // progress made in an earlier scene.
            GetWorld().LoadScene(scene);
            player->Wait(0.5);
            check();
        }
    }

    // Whatever is touched, on any control of the scene or beside the canvas, belongs to the panel.
    void ExpectCoversAllElse(const std::string& name) {
        SceneNode& panel = player->Find(name);
        // Made active before the controls are gathered, so its own controls are among the points
        // as well. Touching one of those is fine, since it lies in the panel's subtree.
        panel.SetActive(true);
        std::vector<Vec2> points{CANVAS_SIZE, CANVAS_SIZE * -1};
        for (const Control* control : AllInScene<Control>(GetWorld())) {
            points.push_back(Placement::Of(control->Node()).center);
        }
        for (const Vec2 point : points) {
            const Control* touched = ControlAt(GetWorld(), point);
            // Has to stop here on null, because the next line dereferences it. It leaves only this
            // helper, not the test that called it.
            ASSERT_NE(touched, nullptr);
            EXPECT_THAT(panel.Subtree(), testing::Contains(&touched->Node())) << touched->Node().Name();
        }
    }

    const Assets assets = Assets::OfThisProgram();
};

TEST_F(Contents, EveryBossHasItsOwnPictureNamesAndTrack) {
    const std::array tables{TableOf("en"), TableOf("ru")};
    // One set for everything, so a name must differ from those of other bosses and from its own
    // translation. Pictures and tracks are compared by content: a copy under another file name
    // fails.
    std::set<std::string> seen;
    for (int boss = 1; boss <= BOSS_COUNT; ++boss) {
        SCOPED_TRACE(boss);
        EXPECT_TRUE(seen.insert(assets.Read("pictures/" + BossPicture(boss) + ".svg")).second);
        EXPECT_TRUE(seen.insert(assets.Read(BossMusic(boss).file)).second);
        for (const Table& table : tables) {
            EXPECT_TRUE(seen.insert(table.at(BossNameKey(boss))).second);
        }
    }
}

TEST_F(Contents, BothTablesHoldExactlyTheKeysInUse) {
    // These are asked for as the game runs; all others stand on a label.
    std::set<std::string> used{"battle_result_win",    "battle_result_lose", "boss_status_closed",
                               "boss_reward_label",    "notice_copied",      "notice_sign_in_failed",
                               "notice_save_restored", "notice_save_lost"};
    // Adds the keys found on the labels of each scene; a key used by many labels counts once in
    // the set. The comparison below then works both ways, so an unused key in a table fails just
    // as an absent one does.
    InEveryScene([&] {
        for (const LocalizedText* text : AllInScene<LocalizedText>(GetWorld())) {
            used.insert(text->TranslationKey());
        }
    });
    for (const char* language : {"en", "ru"}) {
        std::set<std::string> keys;
        for (const auto& entry : TableOf(language)) {
            keys.insert(entry.first);
        }
        EXPECT_THAT(keys, testing::ContainerEq(used)) << language;
    }
}

TEST_F(Contents, EveryPictureInUseExists) {
    InEveryScene([&] {
        for (const Image* image : AllInScene<Image>(GetWorld())) {
            // An empty name stands for no picture and is allowed.
            EXPECT_TRUE(image->picture.empty() || exists(assets.PathOf("pictures/" + image->picture + ".svg")))
                << image->picture;
        }
    });
}

TEST_F(Contents, WhateverCanBeTappedIsLargeEnoughForAFinger) {
    InEveryScene([&] {
        for (const Control* control : AllInScene<Control>(GetWorld())) {
            const SceneNode& node = control->Node();
            const auto* slider = node.Get<Slider>();
            // Backdrops are exempt, and so are sliders that only display a value, such as a bar
            // that cannot be dragged.
            if (node.Get<Backdrop>() == nullptr && (slider == nullptr || slider->interactable)) {
                const Vec2 size = Placement::Of(node).Bounds().size;
                // The shorter side decides: a control of 300 by 120 is too small.
                EXPECT_GE(std::min(size.x, size.y), 132) << node.Name();
            }
        }
    });
}

TEST_F(Contents, TheNoInternetPanelCoversEveryControlOfEveryOtherPanel) {
    InEveryScene([&] {
        // Opens each panel that has a backdrop at once, even ones that would not meet in play, so
        // that the notice is tried against the fullest scene.
        for (const Backdrop* backdrop : AllInScene<Backdrop>(GetWorld())) {
            backdrop->Node().Parent()->SetActive(true);
        }
        ExpectCoversAllElse("NoInternetPanel");
    });
}

TEST_F(Contents, TheResultCoversTheBattleAndKeepsItsButtonsFromUnderATappingFinger) {
    Start();
    // One fart beats the first boss and brings up the real result panel, whose opening is then
    // watched frame by frame.
    Do(CLOSE_GIFTS + "tap PlayButton\ntap \"BossPanel (1)\"\ntap FartButton");
    ExpectCoversAllElse("ResultPanel");
    // Measured anew on each call, because the bounds change while the panel opens.
    const auto boundsOf = [this](const char* name) { return Placement::Of(player->Find(name)).Bounds(); };
    // In every frame of the panel's springing open, too.
    for (int frame = 0; frame < Player::FRAMES_PER_SECOND / 2; ++frame) {
        for (const char* button : {"OkayButton", "RepeatButton"}) {
            for (const char* target : {"BossTapTarget", "FartButton"}) {
                EXPECT_FALSE(boundsOf(button).Overlaps(boundsOf(target))) << button << ", " << target;
            }
        }
        player->RunFrame();
    }
}

}  // namespace
}  // namespace clicker
