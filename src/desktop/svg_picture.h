// A vector picture, which is rasterised at whatever size it is shown.
#pragma once

#include "desktop/assets.h"
#include "desktop/sdl.h"
#include "desktop/viewport.h"

namespace clicker {

// Safe to use on any thread.
class SvgPicture {
public:
    // The name is one like "icons/coin". The file's viewBox must start at 0 0.
    SvgPicture(const Assets& assets, const std::string& name);

    Vec2 Size() const { return size; }
    Surface Rasterise(PixelSize pixels) const { return Rasterise({size * 0.5F, size}, pixels); }
    // Stretches a part of the picture, in its own coordinates, over the pixels.
    Surface Rasterise(const Rect& part, PixelSize pixels) const;

private:
    std::filesystem::path file;
    Vec2 size;
    std::string content;  // All that follows the opening tag.
};

}  // namespace clicker
