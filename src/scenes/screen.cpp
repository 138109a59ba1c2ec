/*
 * Builds the frame of a scene out of Widget parts. The constructor makes one node to draw on and
 * another for components; AddDialog then hangs hidden dialogs on the canvas. Finish puts the
 * counters and notices over them, because later children lie above earlier ones.
 */
#include "scenes/screen.h"

#include "meta/panel_closer.h"
#include "platform/ui/image.h"
#include "scenes/looks.h"

namespace clicker {
namespace {

constexpr Vec2 RIBBON_SIZE{720, 160};
constexpr float STATISTICS_Y = 884;

SoundClip Effect(const std::string& name) {
    return {.file = "sounds/" + name + ".wav"};
}

void AddCounter(const Widget& bar, const std::string& name, const std::string& icon, float x, float width) {
    const Widget pill = bar.Plate(name + "Counter", "pill", Box(x, 0, width, 84));
    // The icon hangs over the left end: in a pill of 380 it is centred at -168 and reaches -220,
    // 30 past the edge.
    pill.Icon(icon, Square(22 - width / 2, 2, 104));
    pill.Label(name + "Text", Box(28, 0, width - 100, 70), theme::BOLD.Sized(46));
}

}  // namespace

// Needs a dialog made with hasCloseButton, as closeButton is otherwise never set.
void Dialog::CloseByItself() const {
    closeButton->Node().Add<PanelCloser>().panelToClose = Node();
}

Widget Dialog::Ribbon(const std::string& name, const std::string& plate) const {
    // The ribbon straddles the top edge: on a dialog 780 high it is centred at 370 and rises 60
    // above the frame.
    return Plate(name, plate, {{0, Get<RectArea>().size.y / 2 - 20}, RIBBON_SIZE});
}

Screen::Screen(World& world, const std::string& backdrop) : Screen(world.AddNode("Canvas"), world.AddNode("Managers")) {
    Add<RectArea>(CANVAS_SIZE);
    Add<Image>("backdrops/" + backdrop, PictureFit::CoverWindow);
}

// The base is built before the member is bound, so the managers used for the emitter is the
// parameter.
Screen::Screen(SceneNode& canvas, SceneNode& managers)
    : Widget(canvas, managers.Add<SoundEmitter>(Effect("click"))), managers(managers) {}

SoundEmitter& Screen::AddSound(const std::string& name) const {
    return AddManager<SoundEmitter>(Effect(name));
}

Dialog Screen::AddDialog(const std::string& name, const DialogSettings& settings) const {
    Dialog dialog{Group(name, {{0, settings.centerY}, settings.size}).Hidden()};
    dialog.Add<PopIn>(0.85F, 0.2F);
    dialog.backdrop = dialog.Group("Backdrop").Add<Backdrop>(theme::VEIL).Node();
    dialog.Plate("Frame", "panel", {{}, settings.size});
    if (!settings.titleKey.empty()) {
        dialog.Ribbon("Title", "ribbon_violet").Caption(settings.titleKey, Box(0, 0, 540, 100), theme::TITLE);
    }
    if (settings.hasCloseButton) {
        // For a dialog of 940 by 780 this gives (428, 362), so the button overhangs the corner by
        // 24 and 38.
        const Vec2 corner = settings.size * 0.5F - Vec2{42, 28};
        dialog.closeButton =
            dialog.IconButton("CloseButton", "close", Square(corner.x, corner.y, theme::TAP_SIZE), theme::RED)
                .Get<Button>();
    }
    return dialog;
}

void Screen::Finish() const {
    AddNotice("NoEnergyPanel", "no_energy", "energy_empty", true).CloseByItself();
    // Over the dialogs' backdrops, so that the player sees what a purchase or a victory brings.
    AddStatistics();
    // This one has no close button, so CloseByItself must not be called on it.
    AddNotice("NoInternetPanel", "no_internet", "offline", false);
}

void Screen::AddStatistics() const {
    const Widget bar = Group("Statistics", Box(0, STATISTICS_Y, CANVAS_SIZE.x, 110));
    bar.Plate("EnergyTimerText", "pill", Box(76, -60, 140, 60)).WithText(theme::SMALL.Colored(theme::GOLD)).Hidden();
    AddCounter(bar, "Strength", "strength", -296, 380);
    AddCounter(bar, "Energy", "energy", 50, 230);
    AddCounter(bar, "Coins", "coin", 364, 312);
}

// The topic names both texts: no_energy gives no_energy_title and no_energy_text.
Dialog Screen::AddNotice(const std::string& name, const std::string& topic, const std::string& icon,
                         bool closes) const {
    Dialog notice = AddDialog(name, {.titleKey = topic + "_title", .size = {940, 780}, .hasCloseButton = closes});
    notice.Icon(icon, Square(0, 110, 300));
    notice.Caption(topic + "_text", Box(0, -190, 780, 240), theme::BODY.Wrapped());
    return notice;
}

}  // namespace clicker
