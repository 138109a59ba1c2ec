/*
 * Opens an SDL window and renderer, turns SDL events into game input and paints draw lists. The
 * last list shown is remembered so that Show can skip an identical one; window events and a device
 * reset clear it, which makes the next Show draw again. Input uses the window's own coordinates
 * while painting uses the renderer's pixels, and the two can differ on a dense display.
 */
#include "desktop/window.h"

#include <SDL_image.h>

#include <utility>

#include "desktop/sdl_input.h"
#include "desktop/svg_picture.h"

namespace clicker {
namespace {

constexpr PixelSize PREFERRED_SIZE{540, 960};
constexpr PixelSize SMALLEST_SIZE{180, 320};
constexpr PixelSize ICON_SIZE{64, 64};
constexpr int TITLE_BAR_PIXELS = 40;

// The video driver is chosen while the subsystem starts, so its hint must be set before the
// return.
SdlSubsystem StartVideo(const WindowSettings& settings) {
    if (settings.isOffScreen) {
        // The override priority wins over a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself without a display, SDL would carry on in a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    }
    // Otherwise a touch would also arrive as a mouse event, and one tap could count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {SDL_INIT_VIDEO, "Cannot open a display"};
}

PixelSize SizeForDisplay() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return PREFERRED_SIZE;
    }
    // The canvas is fitted into the usable area less a title bar, and the result is used only if
    // it is lower than the preferred height.
    const Viewport largest{{room.w, room.h - TITLE_BAR_PIXELS}};
    const PixelSize fitting = PixelSize::Rounded(CANVAS_SIZE * largest.PixelsPerUnit());
    return fitting.height < PREFERRED_SIZE.height ? fitting : PREFERRED_SIZE;
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
    const PixelSize size = settings.size ? *settings.size : SizeForDisplay();
    return Required(SDL_CreateWindow("Boss Clicker", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                     size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    "Cannot open a window");
}

SDL_Renderer* OpenRenderer(SDL_Window* window, const WindowSettings& settings) {
    const Uint32 vsync = settings.waitsForVsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Off screen the software renderer is used, and the vsync setting has no effect.
    return Required(SDL_CreateRenderer(window, -1, settings.isOffScreen ? Uint32{SDL_RENDERER_SOFTWARE} : vsync),
                    "Cannot draw in the window");
}

}  // namespace

// Each member needs the one before it, so the declaration order sets both this start-up and the
// reverse order of destruction.
Window::Window(const Assets& assets, const WindowSettings& settings)
    : video(StartVideo(settings)),
      window(OpenWindow(settings)),
      renderer(OpenRenderer(window.get(), settings)),
      painter(renderer.get(), assets) {
    SDL_SetWindowIcon(window.get(), SvgPicture(assets, "app_icon").Rasterise(ICON_SIZE).get());
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_SIZE.width, SMALLEST_SIZE.height);
}

std::vector<InputEvent> Window::PollInput() {
    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        NoteWindowEvent(event);
        // Read anew for each event, so that pointer positions are translated with the window's
        // current size.
        Viewport viewport;
        SDL_GetWindowSize(window.get(), &viewport.size.width, &viewport.size.height);
        if (std::optional<InputEvent> translated = TranslateInput(event, viewport)) {
            input.push_back(std::move(*translated));
        }
    }
    return input;
}

void Window::NoteWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        isCloseRequested = true;
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        // A device reset loses the textures, so the painter must make them again before the next
        // picture.
        painter.ForgetTextures();
        shown.reset();
    } else if (event.type == SDL_WINDOWEVENT) {
        shown.reset();  // It may have been resized, uncovered or restored.
    }
}

bool Window::IsMinimised() const {
    // Until its first picture the window is hidden on purpose, and that must not count as
    // minimised.
    return hasAppeared && (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Show(DrawList list) {
    if (shown != list) {
        Redraw(std::move(list));
    }
}

void Window::Redraw(DrawList list) {
    // Only the first call finds false here, and so shows the window.
    if (!std::exchange(hasAppeared, true)) {
        SDL_ShowWindow(window.get());
    }
    painter.Paint(list, DrawableSize());
    SDL_RenderPresent(renderer.get());
    shown = std::move(list);
}

// Paints without presenting and reads the pixels straight back, because presenting may discard
// them. What counts as shown is left unchanged.
void Window::SavePng(const DrawList& list, const std::filesystem::path& file) {
    const PixelSize size = DrawableSize();
    painter.Paint(list, size);
    const Surface copy(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 24, SDL_PIXELFORMAT_RGB24));
    if (!copy || SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, copy->pixels, copy->pitch) != 0 ||
        IMG_SavePNG(copy.get(), file.c_str()) != 0) {
        throw SdlError("Cannot write " + file.string());
    }
}

PixelSize Window::DrawableSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
}

}  // namespace clicker
