// The handful of themed parts that every screen is built from.
#pragma once

#include "platform/sound_emitter.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "scenes/theme.h"

namespace clicker {

// A rectangle by its centre, relative to the centre of its parent.
constexpr Rect Box(float x, float y, float width, float height) {
    return {{x, y}, {width, height}};
}

constexpr Rect Square(float x, float y, float side) {
    return Box(x, y, side, side);
}

// A handle on an object of a scene under construction. Each maker adds a child, and returns the handle on that.
class Widget {
public:
    Widget(SceneNode& node, SoundEmitter& clickSound) : node(&node), clickSound(&clickSound) {}

    Widget Group(const std::string& name, Rect box = {}) const;
    Widget Picture(const std::string& name, const std::string& picture, Rect box) const;
    Widget Icon(const std::string& icon, Rect box) const;
    // A picture of the theme, stretched without distorting its corners.
    Widget Plate(const std::string& name, const std::string& plate, Rect box) const;

    Widget Label(const std::string& name, Rect box, TextLook look, const std::string& text = {}) const;
    // A label that follows the language.
    Widget Caption(const std::string& key, Rect box, TextLook look) const;

    // A button's box is that of its picture; children are placed on its face.
    Widget PlainButton(const std::string& name, Rect box, ButtonSkin skin) const;
    Widget IconButton(const std::string& name, const std::string& icon, Rect box, ButtonSkin skin) const;
    Widget TextButton(const std::string& name, const std::string& key, Rect box, ButtonSkin skin) const;
    Widget IconTextButton(const std::string& name, const std::string& icon, const std::string& key, Rect box,
                          ButtonSkin skin) const;

    // A slider that only shows a value, and one with a handle to drag.
    Widget Gauge(const std::string& name, const std::string& fill, Rect box) const;
    Widget DragSlider(const std::string& name, Rect box) const;
    Widget TextField(const std::string& name, const std::string& placeholderKey, Rect box) const;
    // Returns the content: a column of the given height, whose parent is the scroll view.
    Widget ScrollColumn(const std::string& name, Rect box, float contentHeight) const;
    // An icon in a burst of rays, which spring open whenever they appear.
    Widget Emblem(const std::string& icon, Rect box) const;

    // These change the widget itself, and return it.
    Widget WithText(TextLook look, const std::string& text = {}) const;
    Widget WithTranslation(const std::string& key, TextLook look) const;
    Widget Hidden() const;

    template <typename T, typename Operation, typename... Bound>
    Widget OnClick(T& component, Operation operation, Bound... bound) const {
        Get<Button>().onClick.Preset(component, operation, bound...);
        return *this;
    }

    template <typename T, typename... Args>
    T& Add(Args&&... args) const {
        return node->Add<T>(std::forward<Args>(args)...);
    }

    template <typename T>
    T& Get() const {
        return *Ref<T>(node->Get<T>());
    }

    SceneNode& Node() const { return *node; }

private:
    SceneNode* node;
    SoundEmitter* clickSound;
    float childLift = 0;
};

}  // namespace clicker
