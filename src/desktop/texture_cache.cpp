#include "desktop/texture_cache.h"

#include <algorithm>

namespace clicker {
namespace {

// However small a texture is, the driver spends about this much on keeping it.
constexpr size_t OVERHEAD_PIXELS = 4096;

size_t CostOf(const Raster& raster) {
    return static_cast<size_t>(raster.size.width) * raster.size.height + OVERHEAD_PIXELS;
}

}  // namespace

const Raster* TextureCache::Find(const std::string& key) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) {
        return nullptr;
    }
    entry->second.lastUsedInFrame = frame;
    return &entry->second.raster;
}

const Raster& TextureCache::Add(const std::string& key, const Surface& surface) {
    Raster raster{Texture(Required(SDL_CreateTextureFromSurface(renderer, surface.get()), "Cannot make a texture")),
                  {surface->w, surface->h}};
    totalPixels += CostOf(raster);
    return (entries[key] = {std::move(raster), frame}).raster;
}

void TextureCache::EndFrame(size_t budgetPixels) {
    while (totalPixels > budgetPixels) {
        const auto oldest =
            std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.lastUsedInFrame; });
        if (oldest->second.lastUsedInFrame == frame) {
            break;
        }
        totalPixels -= CostOf(oldest->second.raster);
        entries.erase(oldest);
    }
    ++frame;
}

void TextureCache::Clear() {
    entries.clear();
    totalPixels = 0;
}

}  // namespace clicker
