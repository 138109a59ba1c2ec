// A value between 0 and a maximum, shown as a bar that the player may be allowed to drag.
#pragma once

#include "platform/event.h"
#include "platform/transform.h"
#include "platform/ui/control.h"

namespace clicker {

class Slider final : public Control {
public:
    Event<float> onValueChanged;
    bool interactable = true;

    // Children that follow the value: the fill grows from the left end, and the handle rides on its tip.
    Ref<RectArea> fill;
    Ref<Transform> handle;
    // How far inside its rectangle the track begins and ends.
    float inset = 0;

    float Value() const { return value; }
    // Limits the value to the range, and ignores one that is not a number.
    void SetValue(float newValue);
    void SetMaxValue(float newMax);

    // The point of the canvas that stands for this fraction of the range.
    Vec2 PointAt(float fraction) const;

private:
    bool Covers(Vec2 point, const Placement& placement) const override;
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    void OnAfterAnimation() override;

    float TrackLength() const;

    float value = 0;
    float maxValue = 1;
};

}  // namespace clicker
