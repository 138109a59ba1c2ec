// A rectangle that can be clicked.
#pragma once

#include "platform/event.h"
#include "platform/ui/control.h"

namespace clicker {

// Counts the pointers held on it, so with two fingers down it stays pressed until both let go, and
// raises onClick for a release that counts as a click.
class Button final : public Control {
public:
    Event<> onClick;
    bool interactable = true;

    bool IsPressed() const { return interactable && pointersDown > 0; }

private:
    void OnPress(Vec2 /*point*/) override { ++pointersDown; }

    void OnRelease(bool isClick) override {
        --pointersDown;
        if (isClick && interactable) {
            onClick.Raise();
        }
    }

    int pointersDown = 0;
};

}  // namespace clicker
