/*
 * Keeps a value between 0 and its maximum, and raises onValueChanged when the limited value
 * differs from the old one. Drags are turned into values along the track, and the fill and handle
 * are laid out anew after each frame's animation.
 */
#include "platform/ui/slider.h"

#include "platform/scene_node.h"

namespace clicker {

void Slider::SetValue(float newValue) {
    const float limited = std::clamp(newValue, 0.0F, maxValue);
    if (!std::isnan(limited) && std::exchange(value, limited) != limited) {
        onValueChanged.Raise(value);
    }
}

void Slider::SetMaxValue(float newMax) {
    // With 0 as the first argument, a newMax that is not a number gives 0.
    maxValue = std::max(0.0F, newMax);
    SetValue(value);
}

Vec2 Slider::PointAt(float fraction) const {
    const Placement placement = Placement::Of(Node());
    return placement.center + Vec2{(fraction - 0.5F) * TrackLength() * placement.scale.x, 0};
}

bool Slider::Covers(Vec2 point, const Placement& placement) const {
    // A slider that is not interactable lets presses through to whatever lies beneath.
    return interactable && placement.Contains(point);
}

void Slider::OnDrag(Vec2 point) {
    const float left = PointAt(0).x;
    // On a track from 100 to 300 with a maximum of 10, a point at 150 gives 2.5; points past the
    // ends are limited by SetValue.
    SetValue(maxValue * (point.x - left) / (PointAt(1).x - left));
}

void Slider::OnAfterAnimation() {
    const float left = -TrackLength() / 2;
    const float filled = maxValue > 0 ? TrackLength() * value / maxValue : 0;
    if (fill) {
        fill->size.x = filled;
        fill->Node().GetTransform().localPosition.x = left + filled / 2;
    }
    if (handle) {
        handle->localPosition.x = left + filled;
    }
}

float Slider::TrackLength() const {
    const auto* area = Node().Get<RectArea>();
    return area != nullptr ? area->size.x - 2 * inset : 0;
}

}  // namespace clicker
