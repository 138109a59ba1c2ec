// Text in its object's rectangle.
#pragma once

#include "platform/scene_node.h"
#include "platform/ui/draw_list.h"

namespace clicker {

class TextLabel final : public Component {
public:
    explicit TextLabel(TextStyle style = {}, Color color = {}) : style(style), color(color) {}

    std::string text;
    TextStyle style;
    Color color;
    std::optional<size_t> caret;

    void Draw(DrawList& list, const Placement& placement) const override {
        if (!text.empty() || caret) {
            list.Add({TextDraw{text, style, caret}, placement, color});
        }
    }
};

// A label that a scene describes once and the game copies as it runs.
struct LabelTemplate {
    std::string name;
    Vec2 size;
    TextStyle style;
    Color color;

    TextLabel& CopyUnder(SceneNode& parent) const {
        SceneNode& node = parent.AddChild(name);
        node.Add<RectArea>(size);
        return node.Add<TextLabel>(style, color);
    }
};

}  // namespace clicker
