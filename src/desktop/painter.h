// Draws a draw list with an SDL renderer. Pictures and labels are rasterised once, at the size that they rest at.
#pragma once

#include "desktop/assets.h"
#include "desktop/texture_cache.h"
#include "desktop/typesetter.h"

namespace clicker {

class Painter {
public:
    Painter(SDL_Renderer* renderer, const Assets& assets);

    void Paint(const DrawList& list, PixelSize windowSize);
    // For when the graphics device has lost its textures.
    void ForgetTextures();

private:
    struct Video {
        Texture texture;
        TextureDraw content;  // What the texture was last filled with.
    };

    // Rasterises side by side all the pictures that the list shows for the first time.
    void PreparePictures(const DrawList& list);
    std::string KeyOf(const PictureDraw& draw, const Placement& placement, int band = 0) const;
    Surface Rasterise(const PictureDraw& draw, const Placement& placement, int band) const;
    SDL_Rect BandOfWindow(int band) const;

    void Draw(const PictureDraw& draw, const DrawCommand& command);
    void Draw(const TextDraw& draw, const DrawCommand& command);
    void Draw(const TextureDraw& draw, const DrawCommand& command);
    void Draw(const VeilDraw& draw, const DrawCommand& command);
    void DrawBackdrop(const PictureDraw& draw, const DrawCommand& command);
    void DrawNineSlice(const Raster& raster, const Placement& placement);
    void DrawCentered(const Raster& raster, Vec2 center, Vec2 scale);

    SDL_Rect PixelsOf(const Rect& rect) const;
    void Clip(const std::optional<Rect>& rect);

    SDL_Renderer* renderer;
    const Assets& assets;
    Typesetter typesetter;
    TextureCache cache;
    Viewport viewport;
    Video video;  // Kept only while it is on screen.
};

}  // namespace clicker
