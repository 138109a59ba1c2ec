// What ends up in the pixels.
#include "desktop/painter.h"

#include <gtest/gtest.h>

namespace clicker {
namespace {

constexpr PixelSize SIZE{540, 960};

// Paints into a surface in memory through SDL's software renderer. The renderer draws on the
// surface and the painter uses the renderer, so the order of the fields matters: they are built
// top down and destroyed bottom up.
class Painting : public testing::Test {
protected:
    void Paint(const std::vector<DrawCommand>& commands) {
        DrawList list;
        for (const DrawCommand& command : commands) {
            list.Add(command);
        }
        painter.Paint(list, SIZE);
        // SDL may hold draw calls back in a batch; the flush gets them into the surface before a
        // test reads it.
        SDL_RenderFlush(renderer.get());
    }

    // The top byte of XRGB8888 carries no color, so it is masked off and black compares as 0.
    uint32_t ColorAt(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * SIZE.width + x] & 0xFFFFFF;
    }

    // The smallest rectangle that holds all that is not black.
    SDL_Rect PaintedPart() const {
        SDL_Rect part{};
        for (int y = 0; y < SIZE.height; ++y) {
            for (int x = 0; x < SIZE.width; ++x) {
                // The union with an empty rectangle is the other one, so the first painted pixel
                // starts the part. A black surface leaves it empty.
                if (const SDL_Rect pixel{x, y, 1, 1}; ColorAt(x, y) != 0) {
                    SDL_UnionRect(&part, &pixel, &part);
                }
            }
        }
        return part;
    }

    const Assets assets = Assets::OfThisProgram();
    const Surface surface{SDL_CreateRGBSurfaceWithFormat(0, SIZE.width, SIZE.height, 32, SDL_PIXELFORMAT_XRGB8888)};
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    Painter painter{renderer.get(), assets};
};

TEST_F(Painting, ACardThatIsScrolledMostlyOutOfItsListKeepsItsMiddle) {
    // The list's top edge is at y = -360 + 200 = -160, which is pixel row (960 + 160) / 2 = 560.
    // The card covers rows 340 to 620, so row 558 is cut off and row 562 still shows it.
    const Rect list{{0, -360}, {1000, 400}};
    Paint({{PictureDraw{"theme/card", PictureFit::NineSlice}, {.size = {480, 560}, .clip = list}, {}}});
    EXPECT_EQ(ColorAt(270, 558), 0U);
    EXPECT_NE(ColorAt(270, 562), 0U);
}

TEST_F(Painting, AnyTextStaysInsideItsBox) {
    const std::string prose = "Сохранение повреждено, а целой копии нет. Начата новая игра.";
    const SDL_Rect box{170, 450, 200, 60};
    // Long prose, a word with no place to break, and a line break followed by a byte that is not
    // valid UTF-8.
    for (const std::string& text : {prose, std::string(32, 'W'), std::string("two\nlines \xFF")}) {
        for (const bool wraps : {false, true}) {
            Paint({{TextDraw{text, {.size = 90, .wraps = wraps, .outlined = false}}, {.size = {400, 120}}, {}}});
            const SDL_Rect painted = PaintedPart();
            SDL_Rect both;
            SDL_UnionRect(&box, &painted, &both);
            // Without this, text that painted nothing would pass the next check, as its empty
            // rectangle adds nothing to the box.
            EXPECT_GT(painted.w, box.w / 2) << text;
            EXPECT_TRUE(SDL_RectEquals(&both, &box)) << text;
        }
    }
}

}  // namespace
}  // namespace clicker
