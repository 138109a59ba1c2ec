// A frame's picture as plain data. Two equal lists look the same, so the second need not be drawn.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/devices/video.h"
#include "platform/ui/placement.h"

namespace clicker {

class World;

enum class PictureFit {
    Stretch,
    NineSlice,    // The picture's four quarters keep their size; its middle row and column stretch.
    CoverWindow,  // Centred on the canvas, one unit to a unit, and enlarged only if the window would show past it.
};

enum class TextAlign { Left, Center };

// How much of the room that a line leaves over comes before it.
constexpr float AlignedShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : 0.5F;
}

struct TextStyle {
    float size = 48;  // The text shrinks from this size until it fits its box.
    TextAlign align = TextAlign::Center;
    bool wraps = false;
    bool outlined = true;

    bool operator==(const TextStyle&) const = default;
};

struct PictureDraw {
    std::string picture;
    PictureFit fit = PictureFit::Stretch;

    bool operator==(const PictureDraw&) const = default;
};

struct TextDraw {
    std::string text;
    TextStyle style;
    std::optional<size_t> caret;  // In characters.

    bool operator==(const TextDraw&) const = default;
};

struct TextureDraw {
    std::shared_ptr<const RenderTexture> texture;
    uint64_t revision = 0;

    bool operator==(const TextureDraw&) const = default;
};

// Fills the whole window with the colour.
struct VeilDraw {
    bool operator==(const VeilDraw&) const = default;
};

struct DrawCommand {
    std::variant<PictureDraw, TextDraw, TextureDraw, VeilDraw> content;
    Placement placement;
    Color color;

    bool operator==(const DrawCommand&) const = default;
};

class DrawList {
public:
    static DrawList Of(const World& world);

    bool operator==(const DrawList&) const = default;
    // Back to front.
    const std::vector<DrawCommand>& Commands() const { return commands; }
    void Add(DrawCommand command);

private:
    void AddSubtree(const SceneNode& node, const Placement& parent);

    std::vector<DrawCommand> commands;
};

}  // namespace clicker
