// Where each boss lives, and the names of its picture, its music and its name.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/boss_data.h"
#include "platform/devices/audio.h"

namespace clicker {

constexpr int BOSS_COUNT = BOSS_TABLE.size();

// A run of bosses that has a selection scene of its own.
struct BossCategory {
    const char* scene;
    const char* key;  // Its tab's translation key; the title's adds "_title".
    const char* backdrop;
    int firstBoss;
    int lastBoss;
};

// All bosses, and then the three worlds.
inline constexpr auto BOSS_CATEGORIES = std::to_array<BossCategory>({
    {"BossSelection", "category_all", "menu", 1, BOSS_COUNT},
    {"BossSelection1", "category_farm", "world1", 1, 10},
    {"BossSelection2", "category_swamp", "world2", 11, 30},
    {"BossSelection3", "category_inferno", "world3", 31, BOSS_COUNT},
});

inline const BossCategory& WorldOf(int boss) {
    // The last world takes whatever the others do not.
    return *std::find_if(BOSS_CATEGORIES.begin() + 1, BOSS_CATEGORIES.end() - 1,
                         [boss](const BossCategory& world) { return boss <= world.lastBoss; });
}

inline std::string BossPicture(int boss) {
    return fmt::format("bosses/{:02}", boss);
}

inline SoundClip BossMusic(int boss) {
    return {.file = fmt::format("music/{:02}.ogg", boss), .isMusic = true};
}

inline std::string BossNameKey(int boss) {
    return fmt::format("boss_name_{}", boss);
}

}  // namespace clicker
