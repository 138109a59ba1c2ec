/*
 * Builds a dialog with four commands that change the player's progress or coins. Each button is
 * bound straight to a method of the game manager, the debug tools or the shop, with fixed amounts
 * bound along where the method takes one.
 */
#include "core/debug_tools.h"
#include "scenes/menu_panels.h"

namespace clicker {
namespace {

constexpr int32_t DEBUG_COINS = 50;
constexpr int32_t ADVERT_COINS = 10;

// Slots run downwards from 250 in steps of 180, so slot 3 is at -290 and buttons 156 high are 24
// apart.
Rect Slot(int index) {
    return Box(0, 250 - static_cast<float>(index) * 180, 780, 156);
}

// The game manager's own commands go by the same names in every language.
Widget AddCommand(const Dialog& dialog, const std::string& name, const std::string& command, Rect box,
                  ButtonSkin skin) {
    const Widget button = dialog.PlainButton(name, box, skin);
    button.Label("Command", {{}, box.size * 0.9F}, theme::BOLD, command);
    return button;
}

}  // namespace

void AddDeveloperPanel(const Screen& screen, const Widget& openButton, ShopManager& shop) {
    const Dialog dialog = screen.AddDialog("DeveloperPanel", {.titleKey = "developer_title", .size = {940, 920}});
    dialog.CloseByItself();
    openButton.OnClick(dialog.Node(), &SceneNode::SetActive, true);

    // The game manager must already be in the world, on an active object, since the result of the
    // search is dereferenced unchecked; the main menu places it before it builds any panel.
    GameManager& game = *screen.Node().GetWorld().Find<GameManager>();
    AddCommand(dialog, "Add100CoinsButton", "Add 100 Coins", Slot(0), theme::GREEN)
        .OnClick(game, &GameManager::Add100Coins);
    dialog.TextButton("DebugCoinsButton", "developer_debug_coins", Slot(1), theme::BLUE)
        .OnClick(screen.AddManager<DebugTools>(), &DebugTools::AddCoins, DEBUG_COINS);
    dialog.TextButton("AdvertRewardButton", "developer_advert_reward", Slot(2), theme::VIOLET)
        .OnClick(shop, &ShopManager::GrantRewardCoins, ADVERT_COINS);
    AddCommand(dialog, "ResetProgressButton", "Reset Progress", Slot(3), theme::RED)
        .OnClick(game, &GameManager::ResetProgress);
}

}  // namespace clicker
