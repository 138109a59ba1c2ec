// Fits a label's text to its box and rasterises it.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <vector>

#include "desktop/sdl.h"
#include "platform/ui/draw_list.h"

namespace clicker {

class Typesetter {
public:
    explicit Typesetter(const std::string& fontFile);

    // White letters, in a dark outline if the style has one, to be tinted as they are drawn. The box is in units.
    Surface Rasterise(const TextDraw& draw, Vec2 box, float pixelsPerUnit);
    // Frees the fonts of the sizes used so far.
    void ForgetSizes() { fonts.clear(); }

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    struct Layout {
        std::vector<std::string> lines;
        float size = 0;
    };

    Layout Fit(const std::string& text, const TextStyle& style, Vec2 box);
    std::vector<std::string> Wrap(const std::string& text, float widthInEms);
    float WidthInEms(const std::string& line);
    TTF_Font* Font(int pixelSize, int outline);

    Library library;
    std::string fontFile;
    std::string fontBytes;  // Shared by the fonts of all sizes.
    std::map<std::pair<int, int>, Owned<TTF_Font, TTF_CloseFont>> fonts;
};

}  // namespace clicker
