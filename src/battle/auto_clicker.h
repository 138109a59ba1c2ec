// Gives every battle timed hits of its own. It lives for the whole run; battles reach it through the game manager.
#pragma once

#include <optional>

#include "core/game_manager.h"

namespace clicker {

class BossBattleManager;

class AutoClicker final : public Component {
public:
    std::optional<LabelTemplate> autoClickDamageTextPrefab;
    Color autoClickDamageTextColor = Color::Hex(0xFFEB04);

    // A run that is under way keeps its count.
    void StartAutoClicker();
    void StopAutoClicker();

private:
    static constexpr float AUTO_CLICK_INTERVAL = 0.1F;
    static constexpr int32_t TOTAL_CLICKS_IN_BATTLE = 300;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void OnSceneLoaded(const std::string& sceneName);
    void FindBattle(const std::string& sceneName);
    void FindSpawnArea(const std::string& sceneName);

    Routine AutoClickCoroutine();
    void SpawnAutoClickDamageText(int32_t damage);
    static Routine FadeOutAndMoveText(const SceneNode& textObject);

    Ref<GameManager> gameManager;
    Ref<RectArea> autoClickFeedbackTextSpawnArea;
    bool isRunning = false;
    RoutineHandle autoClickCoroutine;
    Ref<BossBattleManager> bossBattleManager;
};

}  // namespace clicker
