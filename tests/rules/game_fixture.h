// The game's persistent objects and the frame that every scene has, around whatever a test puts in.
#pragma once

#include "battle/auto_clicker.h"
#include "localization/localization_manager.h"
#include "support/world_fixture.h"

namespace clicker {

// Base of the rule tests. A derived fixture or a test replaces a scene by defining it again under
// the same name, then launches; the labels, the two panels and the persistent objects come with
// each scene defined here.
class GameTest : public WorldTest {
protected:
    using Content = std::function<void(SceneNode& canvas)>;

    GameTest() {
        english.languageName = "English";
        english.entries = {{"battle_result_win", "Won"},
                           {"battle_result_lose", "Lost"},
                           {"boss_status_closed", "Closed"},
                           {"boss_reward_label", "Reward"}};
        russian.languageName = "Russian";
        russian.entries = {{"battle_result_win", "Выиграл"},
                           {"battle_result_lose", "Проиграл"},
                           {"boss_status_closed", "Заперт"},
                           {"boss_reward_label", "Приз"}};
        for (const char* name : {"Menu", "BossSelection", "BossBattle"}) {
            DefineScene(name, [](SceneNode& /*canvas*/) {});
        }
    }

    // Takes effect at the next launch.
    void DefineScene(const std::string& name, Content addContent) {
        // The builder is kept and runs at each load of the scene, so it owns its copy of
        // addContent.
        scenes[name] = [this, addContent = std::move(addContent)](World& /*world*/) {
            // The first scene of a launch creates the persistent objects. Later loads find the
            // GameManager that outlived the previous scene and must not add a second one.
            if (world->Find<GameManager>() == nullptr) {
                GameManager::currentBossNumber = 1;  // As in a new process.
                AddPersistentObjects();
            }
            SceneNode& canvas = world->AddNode("Canvas");
            for (const char* label : {"StrengthText", "EnergyText", "CoinsText", "EnergyTimerText"}) {
                AddLabel(canvas, label);
            }
            // Hidden from the start, so a test that sees the countdown knows that the game showed
            // it.
            Node("EnergyTimerText").SetActive(false);
            addContent(canvas);
            AddPanel(canvas, "NoEnergyPanel");
            AddPanel(canvas, "NoInternetPanel");
        };
    }

    void LaunchMenu(Content addContent) {
        DefineScene("Menu", std::move(addContent));
        Launch("Menu");
    }

    void AddPersistentObjects() {
        world->AddNode("GameManager").Add<GameManager>();
        auto& localization = world->AddNode("LocalizationManager").Add<LocalizationManager>();
        // The manager reads the fixture's own tables, so a row added to them after the launch is
        // found by the next lookup.
        localization.englishLocalizationData = english;
        localization.russianLocalizationData = russian;
        world->AddNode("AutoClickerObject").Add<AutoClicker>().autoClickDamageTextPrefab = {.name = "AutoNumber"};
    }

    GameManager& Game() const { return Get<GameManager>("GameManager"); }

    // Whether the store was written exactly once since the last call, and then with all these values.
    testing::AssertionResult WroteOnce(const std::map<std::string, int64_t>& wanted) {
        // Taking the list empties it, even when the check then fails, so the next call sees only
        // newer writes.
        const auto writes = std::exchange(storage.writes, {});
        if (writes.size() != 1) {
            return testing::AssertionFailure() << writes.size() << " writes";
        }
        // Keys in the write that are not in wanted are ignored.
        for (const auto& [key, value] : wanted) {
            if (!writes[0].contains(key) || writes[0].at(key) != PreferenceValue{value}) {
                return testing::AssertionFailure() << key << " is not " << value;
            }
        }
        return testing::AssertionSuccess();
    }

    LocalizationData english;
    LocalizationData russian;
};

}  // namespace clicker
