// Video clips, and the textures that they are decoded into.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/devices/clock.h"

namespace clicker {

// A picture that the game fills as it runs.
class RenderTexture {
public:
    // Makes it wholly transparent.
    void Clear() { Fill(0, {}); }

    // Four bytes a pixel: red, green, blue, alpha.
    void Fill(int pixelsPerRow, std::span<const uint8_t> rgba) {
        width = pixelsPerRow;
        pixels.assign(rgba.begin(), rgba.end());
        ++revision;
    }

    bool IsClear() const { return pixels.empty(); }
    int Width() const { return width; }
    int Height() const { return IsClear() ? 0 : static_cast<int>(pixels.size()) / (4 * width); }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    // Rises with every change.
    uint64_t Revision() const { return revision; }

private:
    int width = 0;
    std::vector<uint8_t> pixels;
    uint64_t revision = 0;
};

class VideoClip {
public:
    virtual ~VideoClip() = default;

    virtual Seconds Length() const = 0;
    // Also lets go of whatever playing took.
    virtual void Rewind() = 0;
    // Decodes on to the frame that shows at `position`, and fills the target if that is a new one.
    virtual void AdvanceTo(Seconds position, RenderTexture& target) = 0;
};

}  // namespace clicker
