/*
 * Scrolls by changing the content's local y, and does so through MoveTo, which keeps it within its
 * ends. Drags move the content at once and are also summed up, so that OnAnimate can derive a
 * speed from them each frame. After the release that speed carries the content on and fades.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene_node.h"

namespace clicker {
namespace {

constexpr float UNITS_PER_NOTCH = 180;
constexpr float BRISK_UNITS_PER_SECOND = 200;
constexpr float STILL_UNITS_PER_SECOND = 20;
constexpr float GLIDE_DECAY_PER_SECOND = 4;
constexpr float SPEED_SMOOTHING_PER_SECOND = 25;

}  // namespace

void ScrollView::CenterOn(const SceneNode& node) {
    const Placement window = Placement::Of(Node());
    unitsPerSecond = 0;
    // The distance is in canvas units, so it is divided by the window's scale to become a local
    // one.
    MoveTo(Position() + (window.center.y - Placement::Of(node).center.y) / window.scale.y);
}

void ScrollView::OnWheel(float notchesUp) {
    unitsPerSecond = 0;
    MoveTo(Position() - notchesUp * UNITS_PER_NOTCH);
}

bool ScrollView::IsGliding() const {
    return std::abs(unitsPerSecond) > BRISK_UNITS_PER_SECOND;
}

void ScrollView::OnPress(Vec2 point) {
    grabbedAtY = point.y;
    unitsPerSecond = 0;
}

void ScrollView::OnDrag(Vec2 point) {
    const float dragged = point.y - grabbedAtY.value_or(point.y);
    grabbedAtY = point.y;
    draggedThisFrame += dragged;
    MoveTo(Position() + dragged);
}

void ScrollView::OnRelease(bool /*isClick*/) {
    grabbedAtY.reset();
}

void ScrollView::OnAnimate() {
    const float seconds = Time().RealDelta();
    const float dragged = std::exchange(draggedThisFrame, 0.0F);
    if (grabbedAtY && seconds > 0) {
        // A finger that rests before letting go pulls the speed towards zero, so no glide follows.
        // The cap takes effect in frames longer than 0.04 seconds and keeps the speed from
        // overshooting.
        const float weight = std::min(1.0F, SPEED_SMOOTHING_PER_SECOND * seconds);
        unitsPerSecond = std::lerp(unitsPerSecond, dragged / seconds, weight);
    } else if (std::abs(unitsPerSecond) > STILL_UNITS_PER_SECOND) {
        // Decay follows time and not the number of frames: after one second about 2% of the speed
        // is left.
        unitsPerSecond *= std::exp(-GLIDE_DECAY_PER_SECOND * seconds);
        MoveTo(Position() + unitsPerSecond * seconds);
    }
}

float ScrollView::Position() const {
    return content->Node().GetTransform().localPosition.y;
}

void ScrollView::MoveTo(float position) {
    // Content of 900 in a window of 500 may move from -200 to 200; content of 300 gives a reach of
    // -100, and both limits become 100.
    const float reach = (content->size.y - Node().Get<RectArea>()->size.y) / 2;
    // Content that is shorter than the window hangs from its top.
    const float allowed = std::clamp(position, -reach, std::abs(reach));
    content->Node().GetTransform().localPosition.y = allowed;
    // Hitting an end stops the glide there.
    if (allowed != position) {
        unitsPerSecond = 0;
    }
}

}  // namespace clicker
