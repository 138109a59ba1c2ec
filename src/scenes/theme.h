// The look that all screens share. Its pictures are drawn by tools/assets/art/theme.py.
#pragma once

#include "platform/ui/draw_list.h"

namespace clicker {

struct TextLook {
    TextStyle style;
    Color color;

    constexpr TextLook Sized(float size) const { return {{size, style.align, style.wraps, style.outlined}, color}; }
    constexpr TextLook Left() const { return {{style.size, TextAlign::Left, style.wraps, style.outlined}, color}; }
    constexpr TextLook Wrapped() const { return {{style.size, style.align, true, style.outlined}, color}; }
    constexpr TextLook Colored(Color other) const { return {style, other}; }
};

// The pictures of a button's states.
struct ButtonSkin {
    const char* normal;
    const char* pressed;
    const char* disabled = "theme/button_grey";
};

namespace theme {

// The least that anything which can be tapped measures each way.
constexpr float TAP_SIZE = 132;
// A button's face stands this far above the middle of its rectangle, and sinks by as much when pressed.
constexpr float BUTTON_LIFT = 8;

constexpr Color VEIL = Color::Hex(0x1A0B2E, 0.72F);
constexpr Color GOLD = Color::Hex(0xFFD83D);
constexpr Color FADED = Color::Hex(0xFFFFFF, 0.45F);

// Outlined, so that these can be read over anything.
constexpr TextLook TITLE{{.size = 66}, {}};
constexpr TextLook BOLD{{.size = 50}, {}};
constexpr TextLook SMALL{{.size = 36}, {}};
constexpr TextLook PRIZE{{.size = 110}, GOLD};
// For the cream of panels and cards.
constexpr TextLook BODY{{.size = 44, .outlined = false}, Color::Hex(0x4A2A5C)};
constexpr TextLook HINT{{.size = 36, .outlined = false}, Color::Hex(0x94643C)};

constexpr ButtonSkin GREEN{"theme/button_green", "theme/button_green_pressed"};
constexpr ButtonSkin BLUE{"theme/button_blue", "theme/button_blue_pressed"};
constexpr ButtonSkin ORANGE{"theme/button_orange", "theme/button_orange_pressed"};
constexpr ButtonSkin RED{"theme/button_red", "theme/button_red_pressed"};
constexpr ButtonSkin VIOLET{"theme/button_violet", "theme/button_violet_pressed"};
constexpr ButtonSkin CARD{"theme/card", "theme/card_pressed", "theme/card_disabled"};
constexpr ButtonSkin DAY{GREEN.normal, GREEN.pressed, "theme/well"};

}  // namespace theme
}  // namespace clicker
