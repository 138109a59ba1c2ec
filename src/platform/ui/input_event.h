// What the player does, in canvas units and free of any device.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/geometry.h"

namespace clicker {

// The mouse or one finger.
struct PointerEvent {
    enum class Phase { Press, Move, Release };

    Phase phase = Phase::Press;
    Vec2 position;
    int64_t pointer = 0;
};

struct WheelEvent {
    Vec2 position;
    float notchesUp = 0;
};

// Typed or pasted text.
struct TextEvent {
    std::string text;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End };

using InputEvent = std::variant<PointerEvent, WheelEvent, TextEvent, EditKey>;

}  // namespace clicker
