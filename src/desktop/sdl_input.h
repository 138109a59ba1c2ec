// Turns SDL's mouse, touch and keyboard events into the platform's.
#pragma once

#include <SDL.h>

#include <optional>

#include "desktop/viewport.h"
#include "platform/ui/input_event.h"

namespace clicker {

// The viewport is the window as the mouse measures it, which on a dense display is not in pixels.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Viewport& viewport);

}  // namespace clicker
