/*
 * Turns a label into a surface in two stages. Fit first picks a font size and line breaks in
 * canvas units, measuring with one font of fixed size; Rasterise then scales that size to pixels
 * and draws each line with a pen from a small cache. All fonts read the same bytes in memory, so
 * those bytes must outlive them.
 */
#include "desktop/typesetter.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "desktop/assets.h"
#include "desktop/files.h"
#include "platform/utf8.h"

namespace clicker {
namespace {

constexpr SDL_Color WHITE{255, 255, 255, 255};
constexpr SDL_Color INK{0x2B, 0x16, 0x42, 255};
constexpr int MEASURING_PIXELS = 100;
constexpr size_t MAX_CHARACTERS = 200;
constexpr float SMALLEST_SIZE = 8;
constexpr float SHRINK_STEP = 0.96F;

// As parts of the font's size.
constexpr float LINE_HEIGHT = 1.2F;
constexpr float OUTLINE_WIDTH = 0.095F;
constexpr float SHADOW_DROP = 0.06F;
constexpr float CARET_WIDTH = 0.08F;

// At least one pixel, so a thin outline or caret does not vanish at small sizes.
int Pixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

int WidthOf(TTF_Font* font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width;
}

// A label may hold text that came from the network.
std::u32string Showable(const std::string& text) {
    std::u32string characters = utf8::Decode(text).substr(0, MAX_CHARACTERS);
    std::ranges::replace_if(characters, utf8::IsControl, utf8::REPLACEMENT);
    return characters;
}

// Transparent in the given colour, so that soft edges blend towards that colour and not towards black.
Surface BlankSurface(int width, int height, SDL_Color edge) {
    Surface surface(Required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                             "Cannot make a label's surface"));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, edge.r, edge.g, edge.b, 0));
    return surface;
}

// A line with nothing to show has no surface.
void Stamp(const Surface& line, const Surface& onto, int x, int y) {
    if (line) {
        SDL_Rect place{x, y, 0, 0};
        SDL_BlitSurface(line.get(), nullptr, onto.get(), &place);
    }
}

}  // namespace

// The measuring font is opened from fontBytes and needs SDL_ttf running, so the members must stay
// declared in the order library, fontBytes, measuringFont.
Typesetter::Typesetter(const std::string& fontFile)
    : fontFile(fontFile), fontBytes(ReadFile(fontFile).value_or("")), measuringFont(OpenFont()) {}

Surface Typesetter::Rasterise(const TextDraw& draw, Vec2 box, float pixelsPerUnit) {
    const std::u32string characters = Showable(draw.text);
    const Layout layout = Fit(utf8::Encode(characters), draw.style, box);
    // Rounded down, so that the letters do not outgrow the size that Fit chose.
    const float size = std::max(1.0F, std::floor(layout.size * pixelsPerUnit));
    const int outline = draw.style.outlined ? Pixels(size * OUTLINE_WIDTH) : 0;
    const int drop = draw.style.outlined ? Pixels(size * SHADOW_DROP) : 0;
    const int caretWidth = draw.caret ? Pixels(size * CARET_WIDTH) : 0;
    const int lineHeight = Pixels(size * LINE_HEIGHT);
    const Pen& pen = PenOfSize(Pixels(size));
    TTF_Font* font = pen.letters.get();

    int width = 1;
    for (const std::string& line : layout.lines) {
        width = std::max(width, WidthOf(font, line));
    }
    // The last line takes the font's full height and the ones before it a line step each, which
    // relies on Fit returning at least one line.
    const int height = TTF_FontHeight(font) + lineHeight * (static_cast<int>(layout.lines.size()) - 1);
    Surface surface =
        BlankSurface(width + 2 * outline + caretWidth, height + 2 * outline + drop, outline > 0 ? INK : WHITE);

    int y = 0;
    for (const std::string& line : layout.lines) {
        // Each line is shifted by its share of the width it leaves free, measured against the
        // widest line.
        const int x =
            static_cast<int>(static_cast<float>(width - WidthOf(font, line)) * AlignedShare(draw.style.align));
        if (outline > 0) {
            const Surface edge(TTF_RenderUTF8_Blended(pen.outline.get(), line.c_str(), INK));
            // The order matters: the dropped copy of the outline lies lowest as the shadow, then
            // the outline itself, then the white letters.
            Stamp(edge, surface, x, y + drop);
            Stamp(edge, surface, x, y);
        }
        // An outlined line is larger by the outline's width on every side, so the letters move in
        // by that much to sit in its middle.
        Stamp(Surface(TTF_RenderUTF8_Blended(font, line.c_str(), WHITE)), surface, x + outline, y + outline);
        y += lineHeight;
    }
    if (draw.caret) {
        // The caret counts characters, not bytes, hence the cut before encoding. No alignment
        // shift is added: a single line is as wide as the text area, so its shift is zero.
        const int x = outline + WidthOf(font, utf8::Encode(characters.substr(0, *draw.caret)));
        const SDL_Rect caret{x, (surface->h - lineHeight) / 2, caretWidth, lineHeight};
        // All bits set is opaque white, whatever the channel order.
        SDL_FillRect(surface.get(), &caret, UINT32_MAX);
    }
    return surface;
}

Typesetter::Layout Typesetter::Fit(const std::string& text, const TextStyle& style, Vec2 box) {
    const float margin = style.outlined ? 2 * OUTLINE_WIDTH : 0;
    if (!style.wraps) {
        // The width grows in proportion to the size, so one division finds the limit. An outlined
        // text 10 ems wide, of size 40 in a 200 x 60 box, gets min(40, 200 / 10.19, 60 / 1.2),
        // about 19.6.
        const float fitting = std::min({style.size, box.x / (WidthInEms(text) + margin), box.y / LINE_HEIGHT});
        return {{text}, std::max(fitting, SMALLEST_SIZE)};
    }
    // Breaks move as the size changes, so sizes are tried in turn: 40, 38.4, 36.9 and so on. The
    // first size at or below the smallest is taken even if the text overflows, which ends the
    // loop.
    for (float size = style.size;; size *= SHRINK_STEP) {
        const float widthInEms = box.x / size - margin;
        std::vector<std::string> lines = Wrap(text, widthInEms);
        const auto fits = [&](const std::string& line) { return WidthInEms(line) <= widthInEms; };
        const bool fitsHeight = static_cast<float>(lines.size()) * LINE_HEIGHT * size <= box.y;
        if (size <= SMALLEST_SIZE || (fitsHeight && std::ranges::all_of(lines, fits))) {
            return {std::move(lines), size};
        }
    }
}

// Fills each line with words for as long as they fit. Runs of whitespace become one space, and an
// empty text still gives one empty line. A word too wide for any line gets one of its own, which
// is why Fit checks the widths again.
std::vector<std::string> Typesetter::Wrap(const std::string& text, float widthInEms) {
    std::vector<std::string> lines(1);
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const std::string longer = lines.back().empty() ? word : lines.back() + ' ' + word;
        if (lines.back().empty() || WidthInEms(longer) <= widthInEms) {
            lines.back() = longer;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

float Typesetter::WidthInEms(const std::string& line) {
    // At least a hundredth of an em, so Fit can divide by it even for an empty text.
    return static_cast<float>(std::max(1, WidthOf(measuringFont.get(), line))) / MEASURING_PIXELS;
}

Typesetter::Font Typesetter::OpenFont() const {
    SDL_RWops* source = SDL_RWFromConstMem(fontBytes.data(), static_cast<int>(fontBytes.size()));
    Font font(TTF_OpenFontRW(source, /*freesrc=*/1, MEASURING_PIXELS));
    if (!font) {
        throw AssetError(fontFile, "it is missing, or is not a font");
    }
    // Hinting would change the letters' widths, and a text is fitted by measuring it at one size only.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

const Typesetter::Pen& Typesetter::PenOfSize(int size) {
    // Without a match, the pen that has lain unused the longest is given the new size.
    auto* const chosen = std::ranges::find(pens.begin(), pens.end() - 1, size, &Pen::size);
    // Moves the chosen pen to the front and the ones before it back by one: asking for 40 when the
    // sizes are 30, 20, 10 leaves 40, 30, 20, with the last pen reused.
    std::rotate(pens.begin(), chosen, chosen + 1);
    Pen& pen = pens.front();
    if (!pen.letters) {
        pen = {.letters = OpenFont(), .outline = OpenFont()};
    }
    // A new pen has size 0, so it is always set up here. The last pen may already have the wanted
    // size, and then keeps its glyphs.
    if (std::exchange(pen.size, size) != size) {
        TTF_SetFontSize(pen.letters.get(), size);
        TTF_SetFontSize(pen.outline.get(), size);
        TTF_SetFontOutline(pen.outline.get(), Pixels(static_cast<float>(size) * OUTLINE_WIDTH));
    }
    return pen;
}

}  // namespace clicker
