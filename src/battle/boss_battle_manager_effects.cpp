// What a hit looks like: the shaken boss, the damage number and the fart video. All of it runs on game time.
#include "battle/boss_battle_manager.h"
#include "battle/floating_number.h"
#include "platform/video_player.h"
#include "platform/world.h"

namespace clicker {
namespace {

// Rises from 0 to 1 and falls back again as t goes from 0 to 1.
float PingPong(float t) {
    // For t of 0, 0.25, 0.5 and 0.75 this gives 0, 0.5, 1 and 0.5. At 1 the floor wraps t back to
    // 0, so the result is 0 again.
    return std::clamp(1 - std::abs(2 * (t - std::floor(t)) - 1), 0.0F, 1.0F);
}

}  // namespace

void BossBattleManager::OnDisabled() {
    StopRoutine(currentBossHitCoroutine);
}

// Returns false if there is no picture to shake.
bool BossBattleManager::ShakeBoss() {
    if (!bossVisualTransform) {
        return false;
    }
    StartBossHitEffect(bossVisualTransform, bossHitEffectDuration, bossHitEffectShrinkMultiplier,
                       bossHitEffectShakeIntensity);
    return true;
}

void BossBattleManager::StartBossHitEffect(Ref<Transform> targetTransform, float duration, float shrinkMultiplier,
                                           float shakeIntensity) {
    // One shake at a time writes to the transform. The old one is stopped and undone before the
    // new one begins.
    if (currentBossHitCoroutine) {
        StopRoutine(currentBossHitCoroutine);
        RestoreBoss(targetTransform);
    }
    currentBossHitCoroutine =
        StartRoutine(BossHitEffectCoroutine(std::move(targetTransform), duration, shrinkMultiplier, shakeIntensity));
}

Routine BossBattleManager::BossHitEffectCoroutine(Ref<Transform> targetTransform, float duration,
                                                  float shrinkMultiplier, float shakeIntensity) {
    // Scale and position are always worked out from the saved originals and not from the current
    // values, so hits in quick succession do not add up to a smaller or displaced boss.
    const Vec3 hitLocalScale = originalBossLocalScale * shrinkMultiplier;
    // The transform is tested again after each wait, as it may be gone by then. A duration of zero
    // skips the loop, and with it the division below.
    for (float elapsed = 0; targetTransform && elapsed < duration;) {
        elapsed += Time().GameDelta();
        const float t = elapsed / duration;
        // The shake fades in a straight line. With the default intensity of 10 the offset is at
        // most 7.5 at t = 0.25 and 5 at t = 0.5, where the default shrink reaches its full 0.95.
        const Vec3 shake = GetWorld().random.InsideUnitSphere() * shakeIntensity * (1 - t);
        targetTransform->localScale = originalBossLocalScale + (hitLocalScale - originalBossLocalScale) * PingPong(t);
        targetTransform->localPosition = originalBossLocalPosition + shake;
        co_await NextFrame{};
    }
    // The last step seldom falls exactly on the duration: 0.49 plus 0.02 gives t = 1.02, which
    // leaves a small offset and shrink. This clears them.
    RestoreBoss(targetTransform);
}

// Used at both the end and the restart of a battle. The boss is put back even if no shake was
// running, and without a picture nothing happens or is logged.
void BossBattleManager::CalmBoss(std::string_view stoppedMessage, std::string_view restoredMessage) {
    if (!bossVisualTransform) {
        return;
    }
    if (currentBossHitCoroutine) {
        StopRoutine(currentBossHitCoroutine);
        Logger().Info("{}", stoppedMessage);
    }
    RestoreBoss(bossVisualTransform);
    Logger().Info("{}", restoredMessage);
}

void BossBattleManager::RestoreBoss(const Ref<Transform>& targetTransform) const {
    if (targetTransform) {
        targetTransform->localPosition = originalBossLocalPosition;
        targetTransform->localScale = originalBossLocalScale;
    }
}

void BossBattleManager::SpawnDamageText(int32_t damage) {
    if (attackFeedbackTextPrefab && feedbackTextSpawnArea) {
        StartRoutine(FadeOutText(PlaceNumber(*attackFeedbackTextPrefab, *feedbackTextSpawnArea, damage)));
    }
}

Routine BossBattleManager::FadeOutText(Ref<TextLabel> text) {
    return FloatAway(std::move(text));
}

void BossBattleManager::PlayFartEffect() {
    auto* player = fartEffect ? fartEffect->Node().Get<VideoPlayer>() : nullptr;
    // With no clip to play, the picture stays hidden, since nothing would be scheduled to hide it
    // again.
    if (player == nullptr || !player->clip) {
        return;
    }
    fartEffect->Node().SetActive(true);
    // Clears what an earlier playback left, which would otherwise show until the new one draws its
    // first frame.
    if (fartEffect->texture) {
        fartEffect->texture->Clear();
    }
    // Stopping first lets an attack made during the clip start it over.
    player->Stop();
    player->Play();
    StartRoutine(HideFartEffectAfterPlayback(static_cast<float>(player->clip->Length().count())));
}

Routine BossBattleManager::HideFartEffectAfterPlayback(float duration) {
    // Game time, so after a winning attack the clip plays out and its last, empty frame stays up.
    co_await GameSeconds{duration};
    // The wait can outlast the picture, so the reference is tested again.
    if (fartEffect) {
        fartEffect->Node().SetActive(false);
    }
}

}  // namespace clicker
