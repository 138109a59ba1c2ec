// A window onto a tall column of content, moved by dragging or by the wheel.
#pragma once

#include "platform/transform.h"
#include "platform/ui/control.h"

namespace clicker {

class ScrollView final : public Control {
public:
    // The content is a child of this component's object.
    explicit ScrollView(RectArea& content) : content(content) {}

    // Brings an object of the content as near to the middle of the window as the content's ends allow.
    void CenterOn(const SceneNode& node);
    void OnWheel(float notchesUp);
    // Whether it is still moving briskly after a flick.
    bool IsGliding() const;

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool isClick) override;

private:
    void OnAnimate() override;

    float Position() const;
    void MoveTo(float position);

    Ref<RectArea> content;
    std::optional<float> grabbedAtY;
    float draggedThisFrame = 0;
    float unitsPerSecond = 0;
};

}  // namespace clicker
