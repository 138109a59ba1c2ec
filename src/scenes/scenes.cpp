/*
 * Registers the builders of the menu, the battle and the boss selections by scene name.
 */
#include "scenes/scenes.h"

#include "core/scene_names.h"

namespace clicker {

void AddScenes(World& world, Content& content) {
    world.AddScene(MENU_SCENE, [&content](World& target) { BuildMainMenu(target, content); });
    world.AddScene(BATTLE_SCENE, [&content](World& target) { BuildBossBattle(target, content); });
    for (const BossCategory& category : BOSS_CATEGORIES) {
        // The capture refers to the element of BOSS_CATEGORIES, so it stays valid after the loop.
        world.AddScene(category.scene,
                       [&content, &category](World& target) { BuildBossSelection(target, content, category); });
    }
}

}  // namespace clicker
