// Fits a label's text to its box and rasterises it.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <vector>

#include "desktop/sdl.h"
#include "platform/ui/draw_list.h"

namespace clicker {

class Typesetter {
public:
    explicit Typesetter(const std::string& fontFile);

    // White letters, in a dark outline if the style has one, to be tinted as they are drawn. The box is in units.
    Surface Rasterise(const TextDraw& draw, Vec2 box, float pixelsPerUnit);

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    using Font = Owned<TTF_Font, TTF_CloseFont>;

    // The fonts for the letters and for their outline at one size, each with the glyphs that it has drawn so far.
    struct Pen {
        int size = 0;
        Font letters;
        Font outline;
    };

    struct Layout {
        std::vector<std::string> lines;
        float size = 0;
    };

    Layout Fit(const std::string& text, const TextStyle& style, Vec2 box);
    std::vector<std::string> Wrap(const std::string& text, float widthInEms);
    float WidthInEms(const std::string& line);
    Font OpenFont() const;
    const Pen& PenOfSize(int size);

    Library library;
    std::string fontFile;
    std::string fontBytes;  // Shared by all the fonts.
    Font measuringFont;
    // Latest first. An open font is costly to keep, and only a battle's countdown and health change often.
    std::array<Pen, 3> pens;
};

}  // namespace clicker
