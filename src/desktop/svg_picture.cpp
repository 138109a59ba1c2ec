/*
 * Reads an SVG once, keeps its size and everything after its opening tag, and draws it by putting
 * a new opening tag in front. That tag carries the wanted pixel size and viewBox, so one loaded
 * picture serves any scale or crop.
 */
#include "desktop/svg_picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <sstream>

namespace clicker {

SvgPicture::SvgPicture(const Assets& assets, const std::string& name) {
    constexpr std::string_view VIEW_BOX = R"(viewBox="0 0 )";
    const std::string asset = "pictures/" + name + ".svg";
    const std::string text = assets.Read(asset);
    file = assets.PathOf(asset);

    const size_t box = text.find(VIEW_BOX);
    // Without a viewBox, box is npos, so this search fails too, content stays empty and the check
    // below throws.
    const size_t tagEnd = text.find('>', box);
    if (tagEnd != std::string::npos) {
        // For viewBox="0 0 64 32" this reads 64 and 32, and stops at the quote.
        std::istringstream(text.substr(box + VIEW_BOX.size(), tagEnd - box)) >> size.x >> size.y;
        content = text.substr(tagEnd + 1);
    }
    // The rasteriser forgives anything, and would draw half of a file that was cut short.
    if (size.x <= 0 || size.y <= 0 || content.find("</svg>") == std::string::npos) {
        throw AssetError(file, "it is not a whole SVG picture with a viewBox");
    }
}

Surface SvgPicture::Rasterise(const Rect& part, PixelSize pixels) const {
    const std::string text =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none">{})",
                    pixels.width, pixels.height, part.Min().x, part.Min().y, part.size.x, part.size.y, content);
    // The stream reads text in place, so text must outlive it.
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())));
    Surface surface(IMG_LoadSVG_RW(source.get()));
    if (!surface) {
        throw AssetError(file, SDL_GetError());
    }
    return surface;
}

}  // namespace clicker
