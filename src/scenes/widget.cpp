/*
 * Makes the themed parts that screens are put together from. Group creates the child node with its
 * position and size, and the other makers add pictures, text or input components to what it
 * returns. The handles are light copies: they share the node and pass the click sound down to
 * their children. The lift of a button's children is kept in the handle alone, not in the node.
 */
#include "scenes/widget.h"

#include "localization/localized_text.h"
#include "meta/button_click_listener.h"
#include "meta/legacy_animated_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "scenes/looks.h"

namespace clicker {
namespace {

constexpr float PADDING = 26;
constexpr float GAUGE_RIM = 11;

}  // namespace

Widget Widget::Group(const std::string& name, Rect box) const {
    SceneNode& child = node->AddChild(name);
    // The new handle starts with no lift of its own, so a button's children are raised once and
    // their children are not raised again.
    child.GetTransform().localPosition = {box.center.x, box.center.y + childLift, 0};
    child.Add<RectArea>(box.size);
    return {child, *clickSound};
}

Widget Widget::Picture(const std::string& name, const std::string& picture, Rect box) const {
    const Widget child = Group(name, box);
    child.Add<Image>(picture);
    return child;
}

Widget Widget::Icon(const std::string& icon, Rect box) const {
    return Picture("Icon", "icons/" + icon, box);
}

Widget Widget::Plate(const std::string& name, const std::string& plate, Rect box) const {
    const Widget child = Group(name, box);
    child.Add<Image>("theme/" + plate, PictureFit::NineSlice);
    return child;
}

Widget Widget::Label(const std::string& name, Rect box, TextLook look, const std::string& text) const {
    return Group(name, box).WithText(look, text);
}

Widget Widget::Caption(const std::string& key, Rect box, TextLook look) const {
    return Group("Caption", box).WithTranslation(key, look);
}

Widget Widget::PlainButton(const std::string& name, Rect box, ButtonSkin skin) const {
    Widget button = Group(name, box);
    // The button and the image are created as arguments, so both exist before ButtonLook is added.
    button.Add<ButtonLook>(button.Add<Button>(), button.Add<Image>(skin.normal, PictureFit::NineSlice), skin);
    button.Add<ButtonClickListener>().clickSoundSource = clickSound;
    // Set on the handle that is returned. Another Widget made from the same node would place
    // children without the lift.
    button.childLift = theme::BUTTON_LIFT;
    return button;
}

Widget Widget::IconButton(const std::string& name, const std::string& icon, Rect box, ButtonSkin skin) const {
    const Widget button = PlainButton(name, box, skin);
    button.Icon(icon, Square(0, 0, box.size.y * 0.58F));
    return button;
}

Widget Widget::TextButton(const std::string& name, const std::string& key, Rect box, ButtonSkin skin) const {
    const Widget button = PlainButton(name, box, skin);
    button.Caption(key, Box(0, 0, box.size.x - 2 * PADDING, box.size.y - PADDING), theme::BOLD);
    return button;
}

Widget Widget::IconTextButton(const std::string& name, const std::string& icon, const std::string& key, Rect box,
                              ButtonSkin skin) const {
    const Widget button = PlainButton(name, box, skin);
    // For a box of 420 by 140 the icon's side is 81.2 and the text is 273.8 wide. The icon spans
    // -184 to -102.8 and the text -89.8 to 184, which leaves 26 at both ends and 13 between them.
    const float side = box.size.y * 0.58F;
    const float textWidth = box.size.x - side - 2.5F * PADDING;
    button.Icon(icon, Square(PADDING + (side - box.size.x) / 2, 0, side));
    button.Caption(key, Box((box.size.x - textWidth) / 2 - PADDING, 0, textWidth, side), theme::BOLD);
    return button;
}

Widget Widget::Gauge(const std::string& name, const std::string& fill, Rect box) const {
    const Widget gauge = Group(name, box);
    // A tall box does not thicken the bar: 400 by 120 gives a track of 400 by 96 and, inside the
    // rim, a fill of 378 by 74.
    const Vec2 track{box.size.x, std::min(box.size.y, 96.0F)};
    gauge.Plate("Track", "bar_track", {{}, track});
    auto& slider = gauge.Add<Slider>();
    slider.interactable = false;
    slider.inset = GAUGE_RIM;
    slider.fill = gauge.Plate("Fill", fill, {{}, track - Vec2{2, 2} * GAUGE_RIM}).Get<RectArea>();
    return gauge;
}

Widget Widget::DragSlider(const std::string& name, Rect box) const {
    constexpr float HANDLE_SIZE = 104;
    constexpr float TRACK_HEIGHT = 56;
    const Widget widget = Group(name, box);
    // Half a handle is kept free at each end. A box 728 wide leaves 624 for the fill, and the
    // inset of 52 on both sides matches that.
    const float trackLength = box.size.x - HANDLE_SIZE;
    widget.Plate("Track", "bar_track", Box(0, 0, trackLength + 2 * GAUGE_RIM, TRACK_HEIGHT + 2 * GAUGE_RIM));
    auto& slider = widget.Add<Slider>();
    slider.inset = HANDLE_SIZE / 2;
    slider.fill = widget.Plate("Fill", "bar_green", Box(0, 0, trackLength, TRACK_HEIGHT)).Get<RectArea>();
    slider.handle = widget.Picture("Handle", "theme/knob", Square(0, 0, HANDLE_SIZE)).Get<Transform>();
    return widget;
}

Widget Widget::TextField(const std::string& name, const std::string& placeholderKey, Rect box) const {
    const Widget field = Plate(name, "field", box);
    const Rect inside = Box(0, 0, box.size.x - 2.5F * PADDING, box.size.y);
    auto& input = field.Add<TextInput>();
    // The typed text and the placeholder share one rectangle. The placeholder is handed over as a
    // node, the text as its label.
    input.label = field.Label("Text", inside, theme::BODY.Left()).Get<TextLabel>();
    input.placeholder = field.Caption(placeholderKey, inside, theme::HINT.Left()).Node();
    return field;
}

Widget Widget::ScrollColumn(const std::string& name, Rect box, float contentHeight) const {
    const Widget window = Group(name, box);
    // Lines up the top edges: a column of 1600 in a window of 1000 is centred at -300, so its top
    // is at 500, the same as the window's.
    const Widget content = window.Group("Content", Box(0, (box.size.y - contentHeight) / 2, box.size.x, contentHeight));
    window.Get<RectArea>().clipsChildren = true;
    window.Add<ScrollView>(content.Get<RectArea>());
    return content;
}

Widget Widget::Emblem(const std::string& icon, Rect box) const {
    const Widget emblem = Group("Emblem", box);
    // Added before the icon to lie behind it, and 1.4 times its size, so the rays show around it.
    const Widget rays = emblem.Picture("Rays", "burst", {{}, box.size * 1.4F});
    rays.Add<PopIn>(0.0F, 0.5F);
    rays.Add<LegacyAnimatedScaler>().SetOverallScale(1.25F);
    emblem.Icon(icon, {{}, box.size});
    return emblem;
}

// Adds a new label on each call, so call it once per widget.
Widget Widget::WithText(TextLook look, const std::string& text) const {
    Add<TextLabel>(look.style, look.color).text = text;
    return *this;
}

Widget Widget::WithTranslation(const std::string& key, TextLook look) const {
    // The label goes on first and starts empty; LocalizedText joins it on the same node.
    WithText(look).Add<LocalizedText>(key);
    return *this;
}

// The handle still works afterwards, so parts can be added under a hidden widget, as AddDialog
// does.
Widget Widget::Hidden() const {
    node->SetActive(false);
    return *this;
}

}  // namespace clicker
