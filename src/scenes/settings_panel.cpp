/*
 * Lays out the settings dialog as a column of headed sections and hands its controls to two
 * managers. SettingsManager gets the volume, promo code and link controls in one struct, while
 * DeviceIdDisplay gets its own label and copy button. The language buttons go to neither: each
 * carries a binder that knows its language. Section positions are fixed numbers, so a taller
 * section means moving those below it.
 */
#include "localization/language_button_binder.h"
#include "scenes/menu_panels.h"

namespace clicker {
namespace {

// A heading, and the row below it.
Widget AddSection(const Dialog& dialog, const std::string& key, float y) {
    // The row is 132 high, so its top is at y + 66 and the heading's bottom at y + 76, which
    // leaves a gap of 10.
    dialog.Caption(key, Box(0, y + 104, 850, 56), theme::HINT.Sized(38).Left());
    return dialog.Group("Section", Box(0, y, 860, theme::TAP_SIZE));
}

void AddLanguageButton(const Widget& row, Language language, const std::string& flag, const std::string& key, float x) {
    const Widget button = row.IconTextButton(NameOf(language) + "Button", flag, key, Box(x, 0, 420, 140), theme::BLUE);
    button.Add<LanguageButtonBinder>().targetLanguage = language;
    // The tick is a child of the button and overhangs its upper right corner. ShownInLanguage
    // takes the image that Icon has just added to the same node.
    const Widget tick = button.Icon("check", Square(182, 54, 84));
    tick.Add<ShownInLanguage>(tick.Get<Image>(), language);
}

Button& AddLinkButton(const Widget& row, const std::string& site, const std::string& icon, float x) {
    const Widget button = row.PlainButton(site + "Button", Box(x, -16, 274, 172), theme::VIOLET);
    button.Icon(icon, Square(0, 26, 80));
    // The site's name is drawn as given, not looked up as a translation key, and it also names the
    // button's node.
    button.Label("Site", Box(0, -42, 230, 50), theme::SMALL, site);
    return button.Get<Button>();
}

DeviceIdDisplay& AddDeviceId(const Screen& screen, const Widget& row) {
    // The well spans -430 to 278 and the copy button 294 to 430, which together fill the row's
    // 860.
    const Widget well = row.Plate("DeviceId", "well", Box(-76, 0, 708, 120));
    auto& label = well.Label("DeviceIdText", Box(0, 0, 664, 70), theme::BODY.Sized(34)).Get<TextLabel>();
    auto& copy = row.IconButton("CopyDeviceIdButton", "copy", Square(362, 0, 136), theme::BLUE).Get<Button>();
    return screen.AddManager<DeviceIdDisplay>(DeviceIdDisplay::Settings{.deviceIdText = label, .copyButton = copy});
}

}  // namespace

DeviceIdDisplay& AddSettingsPanel(const Screen& screen, const Widget& openButton, const SocialLinks& links) {
    // Built hidden, so its buttons' click sounds attach only after the manager has cleared their listeners.
    const Dialog dialog =
        screen.AddDialog("SettingsPanel", {.titleKey = "settings_title", .size = {980, 1560}, .centerY = -90});
    // Filled in section by section and passed on near the end, so a new control has to be set
    // before the AddManager call.
    SettingsManager::Controls controls{
        .settingsPanel = dialog.Node(), .darkenBackground = dialog.backdrop, .closeSettingsButton = dialog.closeButton};

    const Widget volume = AddSection(dialog, "settings_volume", 530);
    volume.Icon("volume", Square(-372, 0, 108));
    controls.volumeSlider = volume.DragSlider("VolumeSlider", Box(66, 0, 728, theme::TAP_SIZE)).Get<Slider>();

    const Widget language = AddSection(dialog, "settings_language", 294);
    AddLanguageButton(language, Language::English, "flag_en", "language_english", -220);
    AddLanguageButton(language, Language::Russian, "flag_ru", "language_russian", 220);

    const Widget promo = AddSection(dialog, "settings_promo", 46);
    controls.promoCodeInput =
        promo.TextField("PromoInput", "settings_promo_hint", Box(-150, 0, 560, theme::TAP_SIZE)).Get<TextInput>();
    controls.promoCodeSubmitButton =
        promo.TextButton("PromoSubmitButton", "settings_promo_submit", Box(288, 0, 284, 140), theme::GREEN)
            .Get<Button>();
    // Lies below its row: on the dialog it spans -40 to -116, between the row's bottom at -20 and
    // the top of the links heading at -168.
    controls.promoCodeFeedbackText =
        promo.Label("PromoFeedbackText", Box(0, -124, 840, 76), theme::BOLD.Sized(56)).Get<TextLabel>();

    const Widget sites = AddSection(dialog, "settings_links", -300);
    controls.youtubeButton = AddLinkButton(sites, "YouTube", "link_video", -293);
    controls.telegramButton = AddLinkButton(sites, "Telegram", "link_chat", 0);
    controls.tiktokButton = AddLinkButton(sites, "TikTok", "link_music", 293);

    // The opening button is wired here, whereas the closing one has gone to the manager within the
    // controls.
    openButton.OnClick(screen.AddManager<SettingsManager>(controls, links), &SettingsManager::ToggleSettings);
    return AddDeviceId(screen, AddSection(dialog, "settings_device_id", -604));
}

}  // namespace clicker
