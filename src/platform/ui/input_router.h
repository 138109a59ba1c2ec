// Takes each input event to the control that it is meant for.
#pragma once

#include <map>

#include "platform/ui/input_event.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"

namespace clicker {

// The topmost control at a point of the canvas.
Control* ControlAt(const World& world, Vec2 point);

class InputRouter {
public:
    explicit InputRouter(const World& world) : world(world) {}

    void Handle(const InputEvent& event);
    // Ends every press without a click.
    void CancelPresses();
    // Whether a text input has the focus, with nothing lying over it.
    bool IsTakingText() const;

private:
    struct Press {
        Ref<Control> control;
        Vec2 origin;
    };

    void On(const PointerEvent& event);
    void On(const WheelEvent& event);
    void On(const TextEvent& event);
    void On(EditKey key);

    void BeginPress(const PointerEvent& event);
    void Drag(Press& press, Vec2 position);
    void CancelPressesIn(const ScrollView& view);
    void EndPress(int64_t pointer, const Control* endedOn);
    void Focus(TextInput* input);

    const World& world;
    std::map<int64_t, Press> presses;
    Ref<TextInput> focus;
};

}  // namespace clicker
