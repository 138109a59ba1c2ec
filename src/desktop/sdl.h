// SDL's subsystems and handles, owned.
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "desktop/owned.h"

namespace clicker {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Build it straight after the failed call, since a later SDL error would replace the text that
// SDL_GetError returns.
class SdlError final : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

template <typename T>
T* Required(T* handle, const char* failure) {
    if (handle == nullptr) {
        throw SdlError(failure);
    }
    return handle;
}

class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flag, const char* failure) : flag(flag) {
        // Must precede the init, during which SDL may install its handlers for SIGINT and SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(flag) != 0) {
            throw SdlError(failure);
        }
    }

    ~SdlSubsystem() {
        SDL_QuitSubSystem(flag);
        // A mask of 0 asks for all subsystems, so SDL itself is shut down only when the last one
        // is gone.
        if (SDL_WasInit(0) == 0) {
            SDL_Quit();
        }
    }

    // A copy would quit the subsystem a second time.
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 flag;
};

}  // namespace clicker
