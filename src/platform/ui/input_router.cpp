/*
 * Finds the topmost control under each event and remembers, for each pointer, which control its
 * press holds. Moves and releases go to that remembered control, wherever the pointer is by then.
 * A vertical drag inside a scroll view hands the press over to the view and ends the other presses
 * there without a click. Text and edit keys go to the focused input, which is chosen anew with
 * every press.
 */
#include "platform/ui/input_router.h"

#include "platform/world.h"

namespace clicker {
namespace {

// How far a finger may slip on a button before it counts as scrolling.
constexpr float SCROLL_THRESHOLD = 24;

Control* ControlAmong(const std::vector<std::unique_ptr<SceneNode>>& nodes, const Placement& parent, Vec2 point) {
    // Runs backwards, and tries children before their parent's own control, because what is drawn
    // last lies on top.
    for (size_t i = nodes.size(); i > 0; --i) {
        const SceneNode& node = *nodes[i - 1];
        if (!node.IsActiveSelf()) {
            continue;
        }
        const Placement placement = parent.OfChild(node);
        // Children are searched even where the parent does not cover the point, since they may
        // stick out of it.
        if (Control* above = ControlAmong(node.Children(), placement, point)) {
            return above;
        }
        auto* own = node.Get<Control>();
        if (own != nullptr && own->IsEnabled() && own->Covers(point, placement)) {
            return own;
        }
    }
    return nullptr;
}

// The result may be the control itself, which callers check for.
ScrollView* ScrollViewAround(const Control* control) {
    return control != nullptr ? control->Node().GetInAncestors<ScrollView>() : nullptr;
}

}  // namespace

Control* ControlAt(const World& world, Vec2 point) {
    return ControlAmong(world.TopNodes(), {}, point);
}

void InputRouter::Handle(const InputEvent& event) {
    std::visit([this](const auto& particular) { On(particular); }, event);
}

void InputRouter::CancelPresses() {
    while (!presses.empty()) {
        // EndPress takes the entry out before it calls the control, so the loop ends and holds no
        // iterator across that call.
        EndPress(presses.begin()->first, nullptr);
    }
}

bool InputRouter::IsTakingText() const {
    // Tests the input's centre alone: one that is scrolled out of its window or lies under a
    // Backdrop keeps the focus but takes no text.
    return focus && focus->IsFocused() && ControlAt(world, Placement::Of(focus->Node()).center) == focus.Get();
}

void InputRouter::On(const PointerEvent& event) {
    if (event.phase == PointerEvent::Phase::Press) {
        BeginPress(event);
        return;
    }
    if (const auto press = presses.find(event.pointer); press != presses.end()) {
        // A release drags first, so a jump from y 100 to a release at y 130 still becomes a scroll
        // and not a click.
        Drag(press->second, event.position);
    }
    if (event.phase == PointerEvent::Phase::Release) {
        EndPress(event.pointer, ControlAt(world, event.position));
    }
}

void InputRouter::On(const WheelEvent& event) {
    if (ScrollView* view = ScrollViewAround(ControlAt(world, event.position))) {
        CancelPressesIn(*view);
        view->OnWheel(event.notchesUp);
    }
}

void InputRouter::On(const TextEvent& event) {
    if (IsTakingText()) {
        focus->Insert(event.text);
    }
}

void InputRouter::On(EditKey key) {
    if (IsTakingText()) {
        focus->Edit(key);
    }
}

void InputRouter::BeginPress(const PointerEvent& event) {
    EndPress(event.pointer, nullptr);  // In case its last release never arrived.
    Control* control = ControlAt(world, event.position);
    // A finger that catches a moving list only stops it.
    if (ScrollView* view = ScrollViewAround(control); view != nullptr && (view == control || view->IsGliding())) {
        CancelPressesIn(*view);
        control = view;
    }
    // A press on anything but a text input gives null here, which clears the focus.
    Focus(dynamic_cast<TextInput*>(control));
    if (control != nullptr) {
        presses[event.pointer] = {control, event.position};
        control->OnPress(event.position);
    }
}

void InputRouter::Drag(Press& press, Vec2 position) {
    // A cancelled press stays in the map without a control, so its finger does nothing more until
    // it is released.
    if (!press.control) {
        return;
    }
    ScrollView* view = ScrollViewAround(press.control.Get());
    // Sideways travel is ignored, so a slider in a list can be dragged along; vertically, 24 units
    // are still a press and 25 are a scroll.
    if (view != nullptr && view != press.control.Get() && std::abs(position.y - press.origin.y) > SCROLL_THRESHOLD) {
        // This press is among those cancelled, so its old control gets its release before the view
        // takes over.
        CancelPressesIn(*view);
        press.control = view;
        // Starting from the origin lets the drag below move the list by the whole distance since
        // the press.
        view->OnPress(press.origin);
    }
    press.control->OnDrag(position);
}

// A list follows one pointer at a time, and whatever was held down in it when it moved is no longer a click.
void InputRouter::CancelPressesIn(const ScrollView& view) {
    for (auto& [pointer, press] : presses) {
        if (ScrollViewAround(press.control.Get()) == &view) {
            std::exchange(press.control, {})->OnRelease(false);
        }
    }
}

void InputRouter::EndPress(int64_t pointer, const Control* endedOn) {
    // An unknown pointer yields an empty handle and nothing happens. With a null endedOn the
    // release is never a click.
    const auto press = presses.extract(pointer);
    if (Control* control = press ? press.mapped().control.Get() : nullptr) {
        control->OnRelease(control == endedOn);
    }
}

void InputRouter::Focus(TextInput* input) {
    // Unfocusing comes first, so that choosing the same input again leaves it focused.
    if (focus) {
        focus->SetFocused(false);
    }
    focus = input;
    if (focus) {
        focus->SetFocused(true);
    }
}

}  // namespace clicker
