/*
 * Maps one SDL event to at most one input event and gives nullopt for the rest. Positions are
 * converted from the window to the canvas on the way. Mouse and fingers both become pointer
 * events, told apart by their number. No state is kept between calls.
 */
#include "desktop/sdl_input.h"

#include "desktop/owned.h"

namespace clicker {
namespace {

using Phase = PointerEvent::Phase;

// No finger has this number.
constexpr int64_t MOUSE = -1;

Vec2 MouseOnCanvas(int x, int y, const Viewport& viewport) {
    return viewport.ToCanvas({static_cast<float>(x), static_cast<float>(y)});
}

std::optional<InputEvent> FromMouseButton(Phase phase, const SDL_MouseButtonEvent& event, const Viewport& viewport) {
    // Other buttons are dropped on press and release alike, so neither is ever seen without the
    // other.
    if (event.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
    }
    return PointerEvent{phase, MouseOnCanvas(event.x, event.y, viewport), MOUSE};
}

PointerEvent FromFinger(Phase phase, const SDL_TouchFingerEvent& event, const Viewport& viewport) {
    // SDL gives a finger's place as a share of the window, so 0.5 across a window 800 wide is 400
    // before the conversion to the canvas.
    return {phase, viewport.ToCanvas(Vec2{event.x, event.y} * viewport.size.AsVec2()), event.fingerId};
}

std::optional<InputEvent> FromKey(const SDL_Keysym& key) {
    // By scancode too, since a Cyrillic layout has no V.
    const bool isV = key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V;
    // Tested ahead of the switch, so Ctrl+V and Shift+Insert arrive as text, just like typing.
    if ((isV && (key.mod & KMOD_CTRL) != 0) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0)) {
        // SDL hands over the clipboard's text as a copy that the caller has to release with
        // SDL_free.
        const Owned<char, SDL_free> text(SDL_GetClipboardText());
        return TextEvent{text ? text.get() : ""};
    }
    switch (key.sym) {
        case SDLK_BACKSPACE:
            return EditKey::Backspace;
        case SDLK_DELETE:
            return EditKey::Delete;
        case SDLK_LEFT:
            return EditKey::Left;
        case SDLK_RIGHT:
            return EditKey::Right;
        case SDLK_HOME:
            return EditKey::Home;
        case SDLK_END:
            return EditKey::End;
        default:
            // Keys that type characters end here too; their text comes separately as
            // SDL_TEXTINPUT.
            return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Viewport& viewport) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return FromMouseButton(Phase::Press, event.button, viewport);
        case SDL_MOUSEBUTTONUP:
            return FromMouseButton(Phase::Release, event.button, viewport);
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is down.
            return PointerEvent{Phase::Move, MouseOnCanvas(event.motion.x, event.motion.y, viewport), MOUSE};
        case SDL_MOUSEWHEEL:
            // The precise value keeps the fractions of a notch that smooth wheels and touchpads
            // report.
            return WheelEvent{MouseOnCanvas(event.wheel.mouseX, event.wheel.mouseY, viewport), event.wheel.preciseY};
        case SDL_FINGERDOWN:
            return FromFinger(Phase::Press, event.tfinger, viewport);
        case SDL_FINGERUP:
            return FromFinger(Phase::Release, event.tfinger, viewport);
        case SDL_FINGERMOTION:
            return FromFinger(Phase::Move, event.tfinger, viewport);
        case SDL_TEXTINPUT:
            return TextEvent{event.text.text};
        case SDL_KEYDOWN:
            return FromKey(event.key.keysym);
        default:
            return std::nullopt;
    }
}

}  // namespace clicker
