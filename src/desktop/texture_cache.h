// Keeps the rasters that were shown lately, within a budget of memory.
#pragma once

#include <string>
#include <unordered_map>

#include "desktop/sdl.h"
#include "desktop/viewport.h"

namespace clicker {

struct Raster {
    Texture texture;
    PixelSize size;
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}

    // Drops everything.
    void Reset(size_t newBudgetPixels);
    void BeginFrame() { ++frame; }

    // Finding a raster counts as using it. What these return stays valid for the rest of the frame.
    const Raster* Find(const std::string& key);
    const Raster& Add(const std::string& key, const Surface& surface);

private:
    struct Entry {
        Raster raster;
        uint64_t lastUsedInFrame = 0;
    };

    // Drops what has gone unused the longest until the rest fits, but nothing that this frame uses.
    void Trim();

    SDL_Renderer* renderer;
    size_t budgetPixels = 0;
    std::unordered_map<std::string, Entry> entries;
    size_t totalPixels = 0;
    uint64_t frame = 0;
};

}  // namespace clicker
