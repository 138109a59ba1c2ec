// The game's window: what it shows, and what the player does in it.
#pragma once

#include <optional>
#include <vector>

#include "desktop/painter.h"
#include "platform/ui/input_event.h"

namespace clicker {

struct WindowSettings {
    // Without one: 540 x 960, or as large as the display allows.
    std::optional<PixelSize> size;
    // Needs no display, and draws into memory only.
    bool isOffScreen = false;
    bool waitsForVsync = true;
};

class Window {
public:
    // It appears with its first picture, so a game that cannot start shows none.
    Window(const Assets& assets, const WindowSettings& settings);

    // Takes all that has happened since the last call.
    std::vector<InputEvent> PollInput();
    bool IsCloseRequested() const { return isCloseRequested; }
    bool IsMinimised() const;

    // Draws nothing if the window already shows this.
    void Show(DrawList list);
    // Draws and presents in any case.
    void Redraw(DrawList list);
    void SavePng(const DrawList& list, const std::filesystem::path& file);

private:
    void NoteWindowEvent(const SDL_Event& event);
    PixelSize DrawableSize() const;

    SdlSubsystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Painter painter;
    std::optional<DrawList> shown;
    bool hasAppeared = false;
    bool isCloseRequested = false;
};

}  // namespace clicker
