// The first scene: the title, the way into battle, and the buttons that open the panels.
#include "battle/auto_clicker.h"
#include "core/scene_names.h"
#include "localization/localization_manager.h"
#include "meta/scene_change_buttons.h"
#include "scenes/menu_panels.h"

namespace clicker {
namespace {

// Longer than Toast::BRIEFLY, for a notice that was already waiting when the menu was built.
constexpr float START_NOTICE_SECONDS = 10;

// In this order: the auto clicker looks for the game manager only as it is created.
void PlacePersistentObjects(World& world, Content& content) {
    // Each object is added only if the world has no active one yet, so building the menu again
    // does not double it.
    if (world.Find<GameManager>() == nullptr) {
        world.AddNode("GameManager").Add<GameManager>();
    }
    if (world.Find<LocalizationManager>() == nullptr) {
        auto& localization = world.AddNode("LocalizationManager").Add<LocalizationManager>();
        localization.englishLocalizationData = content.english;
        localization.russianLocalizationData = content.russian;
    }
    if (world.Find<AutoClicker>() == nullptr) {
        world.AddNode("AutoClickerObject").Add<AutoClicker>().autoClickDamageTextPrefab =
            LabelTemplate{"AutoDamageText", {340, 90}, theme::BOLD.Sized(62).style, {}};
    }
}

void AddTitle(const Screen& screen) {
    // Both logos share one place, and ShownInLanguage enables the picture of the chosen language,
    // so a switch needs no rebuild.
    for (const Language language : {Language::English, Language::Russian}) {
        const Widget logo =
            screen.Picture("Logo", language == Language::English ? "logo_en" : "logo_ru", Box(0, 490, 960, 540));
        logo.Add<ShownInLanguage>(logo.Get<Image>(), language);
    }
    screen.Picture("Mascot", BossPicture(1), Square(0, -60, 560));
}

void AddPlayButton(const Screen& screen) {
    const Widget play = screen.PlainButton("PlayButton", Box(0, -460, 720, 210), theme::GREEN);
    play.Icon("swords", Square(-230, 0, 140));
    play.Caption("menu_play", Box(70, 0, 440, 140), theme::TITLE.Sized(92));
    play.Add<PlayButtonHandler>(SELECTION_SCENE);
}

Widget AddPanelButton(const Screen& screen, int column, const std::string& name, const std::string& icon,
                      const std::string& key) {
    // Four columns are centred at -384, -128, 128 and 384; with a width of 240 they are 16 apart.
    const float x = (static_cast<float>(column) - 1.5F) * 256;
    const Widget button = screen.PlainButton(name, Box(x, -750, 240, 250), theme::BLUE);
    button.Icon(icon, Square(0, 30, 140));
    button.Caption(key, Box(0, -72, 212, 56), theme::SMALL.Sized(34));
    return button;
}

}  // namespace

// The persistent objects come first because the developer panel dereferences the game manager. The
// buttons come before the panels because each panel is given the button that opens it.
void BuildMainMenu(World& world, Content& content) {
    PlacePersistentObjects(world, content);

    const Screen screen(world, "menu");
    AddTitle(screen);
    AddPlayButton(screen);
    const Widget shopButton = AddPanelButton(screen, 0, "ShopButton", "shop", "menu_shop");
    const Widget dailyButton = AddPanelButton(screen, 1, "DailyButton", "gift", "menu_daily");
    const Widget leaderboardButton = AddPanelButton(screen, 2, "LeaderboardButton", "trophy", "menu_leaderboard");
    const Widget settingsButton = AddPanelButton(screen, 3, "SettingsButton", "settings", "menu_settings");
    // Stays empty when the content has no developer panel, and the panel itself is then skipped
    // below.
    std::optional<Widget> developerButton;
    if (content.hasDeveloperPanel) {
        developerButton = screen.IconButton("DeveloperButton", "wrench", Square(446, -240, 140), theme::VIOLET);
    }

    // The shop is kept for the developer panel, whose reward button pays out through this same
    // manager.
    ShopManager& shop = AddShopPanel(screen, shopButton);
    AddDailyPanel(screen, dailyButton);
    AddLeaderboardPanel(screen, leaderboardButton, content.leaderboardId);
    // Kept because its copy event is tied to the toast, which is created only after the panels.
    DeviceIdDisplay& deviceId = AddSettingsPanel(screen, settingsButton, content.links);
    if (developerButton) {
        AddDeveloperPanel(screen, *developerButton, shop);
    }
    AddRewardPopup(screen, content.reward);

    Toast& toast = AddToast(screen);
    deviceId.onCopied.Preset(toast, &Toast::Show, "notice_copied", Toast::BRIEFLY);
    world.devices.games.onSignInNotice.Add(toast, &Toast::ShowSignInStatus);
    // Taking the key out of the content makes the notice appear once and not on each return to the
    // menu. Show only stores it, so calling it before the scene is finished works.
    if (!content.pendingNoticeKey.empty()) {
        toast.Show(std::exchange(content.pendingNoticeKey, {}), START_NOTICE_SECONDS);
    }
    screen.Finish();
}

}  // namespace clicker
