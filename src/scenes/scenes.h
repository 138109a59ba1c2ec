// The game's scenes, and what they are built from.
#pragma once

#include "localization/localization_data.h"
#include "meta/coin_reward_receiver.h"
#include "meta/settings_manager.h"
#include "platform/world.h"
#include "scenes/bestiary.h"

namespace clicker {

constexpr auto MENU_SCENE = "MainMenu";

struct Content {
    LocalizationData english;
    LocalizationData russian;
    std::shared_ptr<VideoClip> fartVideo;

    CoinRewardReceiver::Settings reward;
    std::string leaderboardId;
    SocialLinks links;
    bool hasDeveloperPanel = false;

    // What one scene leaves for the next.
    std::string pendingNoticeKey;  // Shown by the next menu, once.
    std::optional<int> lastFoughtBoss;
};

// The content must outlive the world.
void AddScenes(World& world, Content& content);

void BuildMainMenu(World& world, Content& content);
void BuildBossSelection(World& world, const Content& content, const BossCategory& category);
void BuildBossBattle(World& world, Content& content);

}  // namespace clicker
