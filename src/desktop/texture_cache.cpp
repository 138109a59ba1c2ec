/*
 * Stores textures by key and stamps each with the frame that last used it. Find renews the stamp,
 * while Add counts the new cost first and trims before storing, so room is made for the newcomer.
 * BeginFrame has to run once per frame, since the stamps decide what may be dropped.
 */
#include "desktop/texture_cache.h"

#include <algorithm>

namespace clicker {
namespace {

// However small a texture is, the driver spends about this much on keeping it.
constexpr size_t OVERHEAD_PIXELS = 4096;

size_t CostOf(PixelSize size) {
    // A 100 x 50 texture costs 5000 + 4096 = 9096.
    return static_cast<size_t>(size.width) * size.height + OVERHEAD_PIXELS;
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
    const PixelSize size{surface->w, surface->h};
    totalPixels += CostOf(size);
    Trim();
    Texture texture(Required(SDL_CreateTextureFromSurface(renderer, surface.get()), "Cannot make a texture"));
    return (entries[key] = {{std::move(texture), size}, frame}).raster;
}

void TextureCache::Trim() {
    while (totalPixels > budgetPixels && !entries.empty()) {
        const auto oldest =
            std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.lastUsedInFrame; });
        // If even the oldest entry belongs to this frame, all do, so the total may stay over
        // budget.
        if (oldest->second.lastUsedInFrame == frame) {
            return;
        }
        totalPixels -= CostOf(oldest->second.raster.size);
        entries.erase(oldest);
    }
}

void TextureCache::Reset(size_t newBudgetPixels) {
    entries.clear();
    totalPixels = 0;
    budgetPixels = newBudgetPixels;
}

}  // namespace clicker
