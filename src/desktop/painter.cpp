/*
 * Turns a draw list into SDL renderer calls, one frame per Paint. Rasters of pictures and labels
 * sit in a cache under text keys. The pictures a frame lacks are rasterised on worker threads
 * before the first draw, so the picture draws look theirs up without a check, and both passes must
 * build their keys alike. A new window size empties the cache. A video has a texture of its own
 * outside the cache, filled again only when its content changes.
 */
#include "desktop/painter.h"

#include <fmt/core.h>

#include <array>
#include <future>
#include <map>
#include <utility>

#include "desktop/svg_picture.h"

namespace clicker {
namespace {

// The cache may hold this many windows' worth of pixels: a whole screen, and a dialog or two to go over it.
constexpr size_t CACHED_WINDOWS = 3;
// A backdrop takes longer to rasterise than all the rest of a scene, so it is cut up for several threads.
constexpr int BACKDROP_BANDS = 4;

// A covering backdrop counts as four pictures, each with its own key, job and texture. Anything
// else is one picture, band 0.
int BandsOf(const PictureDraw& draw) {
    return draw.fit == PictureFit::CoverWindow ? BACKDROP_BANDS : 1;
}

// A channel of 0.5 becomes 127.5 and so 128. Without the clamp, 1.2 would give 306, which wraps to
// 50 in a byte.
SDL_Color ToSdl(Color color) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The tint stays with the texture, and commands with the same key share one texture, so it is set
// anew before each copy.
void Tint(const Raster& raster, Color color) {
    const SDL_Color tint = ToSdl(color);
    SDL_SetTextureColorMod(raster.texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(raster.texture.get(), tint.a);
}

bool IsVideo(const DrawCommand& command) {
    return std::holds_alternative<TextureDraw>(command.content);
}

// Only the front command counts: a backdrop further down the list does not spare the clearing. An
// empty list has none.
bool BeginsWithBackdrop(const DrawList& list) {
    const auto* first = list.Commands().empty() ? nullptr : std::get_if<PictureDraw>(&list.Commands().front().content);
    return first != nullptr && first->fit == PictureFit::CoverWindow;
}

// The height is negative where the two do not meet: rows 10 to 20 within 30 to 40 give 20 - 30 =
// -10. The caller has to skip such a result.
SDL_Rect WithinRows(const SDL_Rect& rect, const SDL_Rect& rows) {
    const int top = std::max(rect.y, rows.y);
    return {rect.x, top, rect.w, std::min(rect.y + rect.h, rows.y + rows.h) - top};
}

// The four lines that cut a length into a start, a middle and an end.
std::array<int, 4> Cuts(int start, int length, int endLength) {
    // Start 10, length 100 and ends of 20 give 10, 30, 90 and 110. Twice the end must not exceed
    // the length, or the middle turns negative.
    return {start, start + endLength, start + length - endLength, start + length};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const Assets& assets)
    : renderer(renderer), assets(assets), typesetter(GAME_FONT), cache(renderer) {
    // This mode governs fills, so the veil needs it to be see-through. Textures go by a blend mode
    // of their own.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Painter::Paint(const DrawList& list, PixelSize windowSize) {
    // The new size is stored before the call, because ForgetTextures works out the cache's limit
    // from it.
    if (std::exchange(viewport.size, windowSize) != windowSize) {
        ForgetTextures();
    }
    if (std::ranges::none_of(list.Commands(), IsVideo)) {
        video = {};
    }
    cache.BeginFrame();
    // Has to run before the draws, which dereference what the cache finds for a picture.
    PreparePictures(list);

    // A backdrop's strips span the whole window and replace what was there, so clearing first
    // would be wasted work.
    if (!BeginsWithBackdrop(list)) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    for (const DrawCommand& command : list.Commands()) {
        // Set for every command, with or without a clip, so that none inherits the one before it.
        Clip(command.placement.clip);
        std::visit([&](const auto& content) { Draw(content, command); }, command.content);
    }
}

void Painter::ForgetTextures() {
    // A window of 1920 by 1080 allows 3 * 2,073,600 = 6,220,800 pixels. The size_t constant stands
    // first so that the whole product is computed in size_t.
    cache.Reset(CACHED_WINDOWS * viewport.size.width * viewport.size.height);
    video = {};
}

void Painter::PreparePictures(const DrawList& list) {
    // Keyed like the cache, so a picture that the list shows twice is rasterised once.
    std::map<std::string, std::future<Surface>> jobs;
    for (const DrawCommand& command : list.Commands()) {
        const auto* draw = std::get_if<PictureDraw>(&command.content);
        for (int band = 0; draw != nullptr && band < BandsOf(*draw); ++band) {
            const std::string key = KeyOf(*draw, command.placement, band);
            if (cache.Find(key) == nullptr && !jobs.contains(key)) {
                // The draw and the placement are copied into the job. Rasterise is const and
                // leaves the renderer alone, which lets several run at once.
                jobs[key] = std::async(std::launch::async, &Painter::Rasterise, this, *draw, command.placement, band);
            }
        }
    }
    for (auto& [key, job] : jobs) {
        // Textures are made here, on the renderer's own thread. The get waits for the job and
        // rethrows what it threw.
        cache.Add(key, job.get());
    }
}

// The window's size is no part of a key, because a change of it empties the cache.
std::string Painter::KeyOf(const PictureDraw& draw, const Placement& placement, int band) const {
    // The placement's scale is left out, so a picture that swells or shrinks keeps its raster. A
    // stretched picture of 100x50 units at 2 pixels a unit ends in "200x100"; the other fits do
    // not depend on the placement's size.
    const PixelSize size = PixelSize::Rounded(placement.size * viewport.PixelsPerUnit());
    return draw.fit == PictureFit::Stretch ? fmt::format("{} {}x{}", draw.picture, size.width, size.height)
                                           : fmt::format("{} {}", draw.picture, band);
}

Surface Painter::Rasterise(const PictureDraw& draw, const Placement& placement, int band) const {
    const SvgPicture picture(assets, draw.picture);
    if (draw.fit != PictureFit::CoverWindow) {
        // A nine-slice is rasterised at the picture's own size and stretched when drawn. A
        // stretched picture takes the placement's size, rounded just as in its key.
        const Vec2 units = draw.fit == PictureFit::NineSlice ? picture.Size() : placement.size;
        return picture.Rasterise(PixelSize::Rounded(units * viewport.PixelsPerUnit()));
    }
    const Vec2 window = viewport.size.AsVec2();
    // The smallest of the three keeps the window inside the picture. At 2 pixels a unit, a picture
    // of 1000x600 units and a window of 1000x1500 pixels give 0.5, 1 and 0.4: with 0.4 the height
    // fits exactly and 400 of the 1000 units of width show.
    const float unitsPerPixel =
        std::min({1 / viewport.PixelsPerUnit(), picture.Size().x / window.x, picture.Size().y / window.y});
    const SDL_Rect strip = BandOfWindow(band);
    const PixelSize pixels{strip.w, strip.h};
    // From the window's middle to the strip's, in pixels. In a window 1000 high the first strip is
    // 250 high, so (0 + 250 - 1000) / 2 = -375. Halving last, as a float, keeps half pixels.
    const Vec2 offCenter{0, static_cast<float>(2 * strip.y + strip.h - viewport.size.height) / 2};
    return picture.Rasterise({picture.Size() * 0.5F + offCenter * unitsPerPixel, pixels.AsVec2() * unitsPerPixel},
                             pixels);
}

SDL_Rect Painter::BandOfWindow(int band) const {
    // Both edges come from one formula, so neighbours meet without a gap: a height of 1001 is cut
    // at 250, 500 and 750. A window under four pixels high would give empty strips, hence the
    // minimum of 1.
    const int top = viewport.size.height * band / BACKDROP_BANDS;
    const int bottom = viewport.size.height * (band + 1) / BACKDROP_BANDS;
    return {0, top, viewport.size.width, std::max(1, bottom - top)};
}

void Painter::Draw(const PictureDraw& draw, const DrawCommand& command) {
    if (draw.fit == PictureFit::CoverWindow) {
        DrawBackdrop(draw, command);
        return;
    }
    const Raster& raster = *cache.Find(KeyOf(draw, command.placement));
    Tint(raster, command.color);
    if (draw.fit == PictureFit::NineSlice) {
        DrawNineSlice(raster, command.placement);
    } else {
        DrawCentered(raster, viewport.ToWindow(command.placement.center), command.placement.scale);
    }
}

void Painter::DrawBackdrop(const PictureDraw& draw, const DrawCommand& command) {
    for (int band = 0; band < BACKDROP_BANDS; ++band) {
        SDL_Texture* texture = cache.Find(KeyOf(draw, command.placement, band))->texture.get();
        const SDL_Rect strip = BandOfWindow(band);
        // Overwrites without blending, which is what lets Paint skip the clear. The command's
        // colour is not applied to a backdrop.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, texture, nullptr, &strip);
    }
}

void Painter::Draw(const TextDraw& draw, const DrawCommand& command) {
    const Placement& placement = command.placement;
    const TextStyle& style = draw.style;
    // Holds what changes the label's pixels. Colour and scale are missing because they are applied
    // at drawing, and SIZE_MAX stands for no caret.
    const std::string key =
        fmt::format("\"{}\" {} {} {} {} {} {} {}", draw.text, placement.size.x, placement.size.y, style.size,
                    static_cast<int>(style.align), style.wraps, style.outlined, draw.caret.value_or(SIZE_MAX));
    const Raster* raster = cache.Find(key);
    if (raster == nullptr) {
        raster = &cache.Add(key, typesetter.Rasterise(draw, placement.size, viewport.PixelsPerUnit()));
    }
    // The raster may be narrower than its box. With a box of 200 pixels and a raster of 120 the
    // slack is 80, so a share of 0 moves the label 40 to the left, 0.5 leaves it centred and 1
    // moves it 40 to the right.
    const float slack = placement.size.x * viewport.PixelsPerUnit() - raster->size.AsVec2().x;
    const Vec2 shift{slack * (AlignedShare(style.align) - 0.5F) * placement.scale.x, 0};
    Tint(*raster, command.color);
    DrawCentered(*raster, viewport.ToWindow(placement.center) + shift, placement.scale);
}

void Painter::Draw(const TextureDraw& draw, const DrawCommand& command) {
    const RenderTexture& source = *draw.texture;
    // Must be checked before the exchange below, which overwrites the remembered content. A new
    // texture also means different content, so it is filled at once.
    if (video.content.texture != draw.texture) {
        video.texture.reset(Required(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                       source.Width(), source.Height()),
                                     "Cannot make the video's texture"));
        SDL_SetTextureBlendMode(video.texture.get(), SDL_BLENDMODE_BLEND);
    }
    if (std::exchange(video.content, draw) != draw) {
        // The last argument is the length of a row in bytes, at 4 bytes a pixel with no padding.
        SDL_UpdateTexture(video.texture.get(), nullptr, source.Pixels().data(), 4 * source.Width());
    }
    const SDL_Rect target = PixelsOf(command.placement.Bounds());
    SDL_RenderCopy(renderer, video.texture.get(), nullptr, &target);
}

void Painter::Draw(const VeilDraw& /*draw*/, const DrawCommand& command) {
    const SDL_Color color = ToSdl(command.color);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    // No rectangle means the whole window, so of the placement only the clip matters.
    SDL_RenderFillRect(renderer, nullptr);
}

void Painter::DrawNineSlice(const Raster& raster, const Placement& placement) {
    const SDL_Rect box = PixelsOf(placement.Bounds());
    // Leaves a middle of one or two pixels to stretch: a width of 41 splits into 20, 1 and 20, and
    // 40 into 19, 2 and 19.
    const PixelSize corner{(raster.size.width - 1) / 2, (raster.size.height - 1) / 2};
    const PixelSize shown = PixelSize::Rounded(corner.AsVec2() * placement.scale);
    const auto fromX = Cuts(0, raster.size.width, corner.width);
    const auto fromY = Cuts(0, raster.size.height, corner.height);
    // Corners are held to half the box so that they cannot overlap. In a box 30 wide, corners of
    // 20 shrink to 15 each and the middle column, now 0 wide, is skipped.
    const auto toX = Cuts(box.x, box.w, std::min(shown.width, box.w / 2));
    const auto toY = Cuts(box.y, box.h, std::min(shown.height, box.h / 2));

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<int, 4>& x, const std::array<int, 4>& y) {
                return SDL_Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            };
            const SDL_Rect from = cell(fromX, fromY);
            SDL_Rect to = cell(toX, toY);
            // The software renderer clips a source along with its target, and rounds the thin middle row away.
            if (row == 1 && placement.clip) {
                to = WithinRows(to, PixelsOf(*placement.clip));
            }
            if (to.w > 0 && to.h > 0) {
                SDL_RenderCopy(renderer, raster.texture.get(), &from, &to);
            }
        }
    }
}

void Painter::DrawCentered(const Raster& raster, Vec2 center, Vec2 scale) {
    const Vec2 size = raster.size.AsVec2() * scale;
    const Vec2 corner = center - size * 0.5F;
    // On whole pixels, so that a raster at rest is copied and not resampled.
    const SDL_FRect target{std::round(corner.x), std::round(corner.y), size.x, size.y};
    SDL_RenderCopyF(renderer, raster.texture.get(), nullptr, &target);
}

SDL_Rect Painter::PixelsOf(const Rect& rect) const {
    // The canvas counts y upwards and the window downwards, so the greatest y is the top edge.
    const Vec2 corner = viewport.ToWindow({rect.Min().x, rect.Max().y});
    const Vec2 size = rect.size * viewport.PixelsPerUnit();
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(corner.x), round(corner.y), round(size.x), round(size.y)};
}

void Painter::Clip(const std::optional<Rect>& rect) {
    const SDL_Rect pixels = PixelsOf(rect.value_or(Rect{}));
    // A null rectangle turns clipping off; the pixels computed from the empty Rect then go unused.
    SDL_RenderSetClipRect(renderer, rect ? &pixels : nullptr);
}

}  // namespace clicker
