// Runs the battle scene: thirty seconds to bring one boss's health to zero.
#pragma once

#include <optional>
#include <vector>

#include "core/game_manager.h"
#include "platform/sound_emitter.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace clicker {

struct HitEffectSettings {
    float duration = 0.5F;
    float shrinkMultiplier = 0.95F;
    float shakeIntensity = 10;
};

class BossBattleManager final : public Component {
public:
    static constexpr float BATTLE_SECONDS = 30;
    static constexpr float WARNING_SECONDS = 3;

    explicit BossBattleManager(HitEffectSettings hitEffect = {});

    // Set by the scene. Whatever is missing is reported or passed over, and the battle goes on without it.
    Ref<Slider> bossHealthBar;  // Only its value is set here; see BossHealthBar for its range.
    std::optional<LabelTemplate> attackFeedbackTextPrefab;
    Ref<RectArea> feedbackTextSpawnArea;
    Ref<TextLabel> timerText;
    Ref<TextLabel> bossHealthText;
    Ref<TextLabel> fartAttackCountText;
    Ref<TextLabel> playerStrengthText;
    Ref<TextLabel> resultText;
    Ref<SceneNode> battleResultPanel;
    Ref<Button> okayButton;
    Ref<Button> repeatButton;
    Ref<TextLabel> textWin;
    Ref<TextLabel> textLose;
    Ref<GameManager> gameManager;
    std::vector<Ref<SceneNode>> bossPanels;  // Entry n - 1 shows boss n, in a child named "BossImage" and n.
    Ref<Button> fartAttackButton;
    Ref<RawImage> fartEffect;  // Its object also carries the video player.
    Ref<SoundEmitter> fartAttackSoundSource;
    Ref<SoundEmitter> victorySoundSource;
    Ref<SoundEmitter> bossMusicSource;
    std::vector<std::optional<SoundClip>> bossBattleMusic;  // Entry n - 1 plays for boss n.
    Ref<SoundEmitter> timerWarningSoundSource;

    void Attack();
    void UseFartAttack();
    void DealDamageFromAutoClicker(int32_t damage);

private:
    // boss_battle_manager_setup.cpp
    void Start() override;
    void ShowBossPanel();
    void FindBossVisual(const SceneNode& panel);
    void FindNoEnergyPanel();
    void WireResultButtons();
    void PlayBossMusic();

    // boss_battle_manager.cpp: the fight and its labels.
    void OnFrame() override;
    bool CanAttack() const;
    void DealDamage(int32_t damage);
    // Null without a game manager, or without a row for this boss.
    const BossData* Boss() const;
    void UpdateHealthBar();
    void UpdateHealthText();
    void UpdateFartAttackButtonState();
    void UpdateFartAttackCountText();
    void UpdatePlayerStrengthText();

    // boss_battle_manager_result.cpp
    void EndBattle(bool isVictory);
    void StopAutoClicker();
    void StopSounds();
    void ShowResult(bool isVictory);
    void RewardVictory();
    void ReturnToBossSelection();
    void RepeatBattle();
    void ShowNoEnergyPanel();
    void RestartBattle();
    void RestartAutoClicker();

    // boss_battle_manager_effects.cpp
    void OnDisabled() override;
    bool ShakeBoss();
    void StartBossHitEffect(Ref<Transform> targetTransform, float duration, float shrinkMultiplier,
                            float shakeIntensity);
    Routine BossHitEffectCoroutine(Ref<Transform> targetTransform, float duration, float shrinkMultiplier,
                                   float shakeIntensity);
    void CalmBoss(std::string_view stoppedMessage, std::string_view restoredMessage);
    void RestoreBoss(const Ref<Transform>& targetTransform) const;
    void SpawnDamageText(int32_t damage);
    static Routine FadeOutText(Ref<TextLabel> text);
    void PlayFartEffect();
    Routine HideFartEffectAfterPlayback(float duration);

    double lastClickTime = 0;  // Game time of the last accepted tap; a repeat keeps it.
    float clickCooldown = 0.1F;
    float battleTimer = BATTLE_SECONDS;
    bool isBattleOver = false;
    int32_t bossHealth = 0;  // Falls below zero with an overkill.
    int32_t maxHealth = 0;
    int32_t bossNumber = 0;

    Ref<Transform> bossVisualTransform;
    RoutineHandle currentBossHitCoroutine;
    Vec3 originalBossLocalPosition;
    Vec3 originalBossLocalScale;
    float bossHitEffectDuration;
    float bossHitEffectShrinkMultiplier;
    float bossHitEffectShakeIntensity;
    Ref<SceneNode> noEnergyPanel;
};

}  // namespace clicker
