#include "desktop/desktop_host.h"

#include <SDL.h>

#include "platform/text.h"

namespace clicker {

bool DesktopHost::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log.Error("Cannot copy to the clipboard: {}", SDL_GetError());
        return false;
    }
    return true;
}

bool DesktopHost::OpenLink(const std::string& url) {
    if (!IsWebAddress(url)) {
        log.Error("The link '{}' is not an http or https address, and is not opened", url);
        return false;
    }
    // SDL hands the address to xdg-open as one argument, without a shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        log.Error("Cannot open the link '{}': {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace clicker
