// How the canvas lies in a window: centred, and as large as fits.
#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace clicker {

struct PixelSize {
    int width = 0;
    int height = 0;

    // Never less than one pixel each way.
    static PixelSize Rounded(Vec2 size) {
        const auto round = [](float length) { return std::max(1, static_cast<int>(std::lround(length))); };
        return {round(size.x), round(size.y)};
    }

    bool operator==(const PixelSize&) const = default;
    Vec2 AsVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

// Window coordinates start at the top left and have y pointing down.
struct Viewport {
    PixelSize size;

    float PixelsPerUnit() const { return std::min(size.AsVec2().x / CANVAS_SIZE.x, size.AsVec2().y / CANVAS_SIZE.y); }
    Vec2 ToWindow(Vec2 point) const { return size.AsVec2() * 0.5F + point * Vec2{1, -1} * PixelsPerUnit(); }
    Vec2 ToCanvas(Vec2 pixel) const { return (pixel - size.AsVec2() * 0.5F) * Vec2{1, -1} * (1 / PixelsPerUnit()); }
};

}  // namespace clicker
