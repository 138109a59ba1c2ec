/*
 * PlaceNumber makes a label, and FloatAway, a coroutine that takes one step a frame, animates and
 * destroys it. Neither calls the other, so the caller joins them.
 */
#include "battle/floating_number.h"

#include "platform/world.h"

namespace clicker {
namespace {

constexpr float DURATION_SECONDS = 1.5F;
constexpr float START_SCALE = 1;
constexpr float END_SCALE = 0.5F;
constexpr float MOVE_UP_DISTANCE = 100;
constexpr float SHAKE_INTENSITY = 5;

}  // namespace

TextLabel& PlaceNumber(const LabelTemplate& look, const RectArea& area, int32_t damage) {
    Random& random = area.GetWorld().random;
    const Rect rect = area.LocalRect();
    const float x = random.Range(rect.Min().x, rect.Max().x);
    const float y = random.Range(rect.Min().y, rect.Max().y);

    TextLabel& label = look.CopyUnder(area.Node());
    label.Node().GetTransform().localPosition = {x, y, 0};
    label.text = std::to_string(damage);
    return label;
}

Routine FloatAway(Ref<TextLabel> text) {
    if (!text) {
        co_return;
    }
    World& world = text->GetWorld();
    const Vec3 startPosition = text->Node().GetTransform().localPosition;
    // The label is tested again after each wait, since it may be destroyed between two frames.
    for (float elapsed = 0; text && elapsed < DURATION_SECONDS;) {
        elapsed += world.time.GameDelta();
        // At 0.75 seconds t is 0.5: the label is half transparent, 50 higher, at scale 0.75, and
        // shaken by up to 2.5.
        const float t = elapsed / DURATION_SECONDS;
        const Vec3 shake = world.random.InsideUnitSphere() * SHAKE_INTENSITY * (1 - t);

        Transform& transform = text->Node().GetTransform();
        text->color.a = 1 - t;
        transform.localPosition = startPosition + Vec3{0, MOVE_UP_DISTANCE * t, 0} + shake;
        // The last step can take t past 1; the scale then stays at END_SCALE.
        transform.localScale = Vec3::All(std::lerp(START_SCALE, END_SCALE, std::min(t, 1.0F)));
        co_await NextFrame{};
    }
    if (text) {
        text->Node().Destroy();
    }
}

}  // namespace clicker
