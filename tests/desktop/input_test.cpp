/*
 * Feeds hand-built SDL events to TranslateInput and checks which game input, if any, comes out.
 * The builders fill in the union member that belongs to the event type, and the matchers unwrap
 * the optional and then its variant, so an ignored event or one of the wrong kind fails the
 * expectation instead of throwing. The paste test alone starts an SDL subsystem, because it needs
 * a clipboard.
 */
#include <gmock/gmock.h>

#include "desktop/sdl.h"
#include "desktop/sdl_input.h"

namespace clicker {
namespace {

using testing::_;
using testing::FieldsAre;
using testing::FloatNear;
using testing::Optional;
using testing::VariantWith;
using enum PointerEvent::Phase;

// Half the canvas's 1080 by 1920 units both ways, so no bars appear and one pixel is two units.
constexpr Viewport FITTING{{540, 960}};

// The tolerance absorbs float rounding, since a finger's position is divided by the window size
// and multiplied back.
auto Near(Vec2 point) {
    return FieldsAre(FloatNear(point.x, 0.01F), FloatNear(point.y, 0.01F));
}

// The pointer's number is left open here; a test of its own compares those.
auto IsPointer(PointerEvent::Phase phase, Vec2 position) {
    return Optional(VariantWith<PointerEvent>(FieldsAre(phase, Near(position), _)));
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

// SDL reports touches as fractions of the window, from 0 to 1, and not in pixels.
SDL_Event Finger(Uint32 type, Vec2 fraction, SDL_FingerID id = 0) {
    return {.tfinger = {.type = type, .fingerId = id, .x = fraction.x, .y = fraction.y}};
}

SDL_Event Key(SDL_Keysym key, Uint32 type = SDL_KEYDOWN) {
    return {.key = {.type = type, .keysym = key}};
}

TEST(DesktopInput, MouseFingerAndWheelLandOnTheSameCanvasPointInAnyWindow) {
    struct Case {
        Viewport viewport;
        int x;
        int y;
        Vec2 point;
    };
    // The canvas is centred, its y axis points up, and the tighter side sets the scale. In a
    // 2000x960 window a pixel is two units and the canvas spans x from 730 to 1270, so 1270 gives
    // (1270 - 1000) * 2 = 540. In 270x1000 a pixel is four units, so (160, 550) gives (160 - 135)
    // * 4 = 100 and (500 - 550) * 4 = -200.
    for (const auto& [viewport, x, y, point] : {
             Case{FITTING, 0, 0, {-540, 960}},
             Case{{{2000, 960}}, 1270, 960, {540, -960}},
             Case{{{2000, 960}}, 0, 480, {-2000, 0}},  // Beside the canvas, and not on its edge.
             Case{{{270, 1000}}, 0, 260, {-540, 960}},
             Case{{{270, 1000}}, 160, 550, {100, -200}},
         }) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const Vec2 size = viewport.size.AsVec2();
        const Vec2 fraction{static_cast<float>(x) / size.x, static_cast<float>(y) / size.y};
        for (const auto& [event, phase] : std::vector<std::pair<SDL_Event, PointerEvent::Phase>>{
                 {MouseButton(SDL_MOUSEBUTTONDOWN, x, y), Press},
                 {{.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}, Move},
                 {MouseButton(SDL_MOUSEBUTTONUP, x, y), Release},
                 {Finger(SDL_FINGERDOWN, fraction), Press},
                 {Finger(SDL_FINGERMOTION, fraction), Move},
                 {Finger(SDL_FINGERUP, fraction), Release},
             }) {
            EXPECT_THAT(TranslateInput(event, viewport), IsPointer(phase, point)) << event.type;
        }
        // The fractional scroll is in preciseY; the whole-number y stays 0 here, so reading that
        // one would fail.
        const SDL_Event wheel{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -0.5F, .mouseX = x, .mouseY = y}};
        EXPECT_THAT(TranslateInput(wheel, viewport), Optional(VariantWith<WheelEvent>(FieldsAre(Near(point), -0.5F))));
    }
}

TEST(DesktopInput, TheMouseAndEachFingerKeepAPointerOfTheirOwn) {
    // An ignored event throws at value(), and one of another kind at std::get, so neither can pass
    // as a pointer number.
    const auto pointerOf = [](const SDL_Event& event) {
        return std::get<PointerEvent>(TranslateInput(event, FITTING).value()).pointer;
    };
    const int64_t mouse = pointerOf(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
    const int64_t finger = pointerOf(Finger(SDL_FINGERDOWN, {}, 0));

    EXPECT_EQ(pointerOf({.motion = {.type = SDL_MOUSEMOTION}}), mouse);
    EXPECT_EQ(pointerOf(Finger(SDL_FINGERUP, {}, 0)), finger);
    EXPECT_NE(finger, mouse);
    // Finger 0 must not collide with the mouse, and two fingers down together must stay distinct.
    EXPECT_NE(pointerOf(Finger(SDL_FINGERDOWN, {}, 1)), finger);
}

TEST(DesktopInput, KeysEditAndTextIsTyped) {
    using enum EditKey;
    for (const auto& [code, key] : std::map<SDL_Keycode, EditKey>{{SDLK_BACKSPACE, Backspace},
                                                                  {SDLK_DELETE, Delete},
                                                                  {SDLK_LEFT, Left},
                                                                  {SDLK_RIGHT, Right},
                                                                  {SDLK_HOME, Home},
                                                                  {SDLK_END, End}}) {
        EXPECT_THAT(TranslateInput(Key({.sym = code}), FITTING), Optional(VariantWith<EditKey>(key)));
    }
    EXPECT_THAT(TranslateInput({.text = {SDL_TEXTINPUT, 0, 0, "ё"}}, FITTING),
                Optional(VariantWith<TextEvent>(FieldsAre("ё"))));
}

TEST(DesktopInput, PasteWorksInACyrillicLayoutToo) {
    // The dummy driver needs no display, and the override priority beats a driver set in the
    // environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const SdlSubsystem video(SDL_INIT_VIDEO, "No video");
    SDL_SetClipboardText("Босс33");
    // In the Russian layout the physical V key yields the keycode for 'м', so the match has to
    // rest on the scancode. Num Lock being on must not spoil the shortcut either.
    for (const SDL_Keysym key :
         {SDL_Keysym{SDL_SCANCODE_V, SDLK_v, KMOD_LCTRL}, SDL_Keysym{SDL_SCANCODE_V, U'м', KMOD_RCTRL | KMOD_NUM},
          SDL_Keysym{SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_LSHIFT}}) {
        EXPECT_THAT(TranslateInput(Key(key), FITTING), Optional(VariantWith<TextEvent>(FieldsAre("Босс33"))));
    }
}

TEST(DesktopInput, OtherButtonsAndKeysMeanNothing) {
    // A V without Ctrl is no paste, and a released Backspace must not delete a second time.
    for (const SDL_Event& event : {MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT),
                                   Key({SDL_SCANCODE_V, SDLK_v}), Key({.sym = SDLK_BACKSPACE}, SDL_KEYUP)}) {
        EXPECT_FALSE(TranslateInput(event, FITTING)) << event.type;
    }
}

}  // namespace
}  // namespace clicker
