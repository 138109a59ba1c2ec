/*
 * Builds the leaderboard dialog with ten top rows, the player's own row and a sign-in button. The
 * texts and the open and close buttons go to the LeaderboardManager, and the sign-in button to a
 * GamesServiceAuthManager. No click handler is attached here.
 */
#include "online/games_service_auth_manager.h"
#include "online/leaderboard_manager.h"
#include "scenes/menu_panels.h"

namespace clicker {
namespace {

constexpr int TOP_ROWS = 10;
constexpr std::array PODIUM_ICONS{"crown", "trophy", "star"};

TextLabel& AddTopRow(const Dialog& dialog, int place) {
    // Places count from 1, so the three icons cover places 1 to 3 and the index below is one less.
    const bool isOnPodium = place <= std::ssize(PODIUM_ICONS);
    // Place 1 is at 620 and place 10 at -280, with 10 between rows.
    const Rect box = Box(0, 720 - static_cast<float>(place) * 100, 860, 90);
    const Widget row = dialog.Plate("Row", isOnPodium ? "well_gold" : "well", box);
    if (isOnPodium) {
        row.Icon(PODIUM_ICONS.at(place - 1), Square(-376, 0, 70));
    }
    const Rect inside = Box(42, 0, 736, 70);
    // The dash stands in for a player until the text is replaced.
    return row.Label(fmt::format("TopRow{}", place), inside, theme::BODY.Sized(40).Left(), fmt::format("{}. -", place))
        .Get<TextLabel>();
}

}  // namespace

void AddLeaderboardPanel(const Screen& screen, const Widget& openButton, const std::string& leaderboardId) {
    const Dialog dialog =
        screen.AddDialog("LeaderboardPanel", {.titleKey = "leaderboard_title", .size = {980, 1560}, .centerY = -90});
    auto& leaderboard = screen.AddManager<LeaderboardManager>();
    leaderboard.leaderboardID = leaderboardId;
    leaderboard.leaderboardPanel = dialog.Node();
    leaderboard.openButton = openButton.Get<Button>();
    leaderboard.closeButton = dialog.closeButton;
    for (int place = 1; place <= TOP_ROWS; ++place) {
        // Place 1 becomes entry 0, so the rows must be added in order.
        leaderboard.topPlayersText.emplace_back(AddTopRow(dialog, place));
    }

    dialog.Caption("leaderboard_own_place", Box(0, -372, 840, 56), theme::HINT);
    const Widget own = dialog.Plate("OwnRow", "pill", Box(0, -460, 860, 104));
    own.Icon("strength", Square(-370, 0, 76));
    leaderboard.playerRankText =
        own.Label("PlayerRankText", Box(38, 0, 728, 76), theme::BOLD.Sized(42).Colored(theme::GOLD).Left())
            .Get<TextLabel>();

    screen.AddManager<GamesServiceAuthManager>().signInButton =
        dialog.TextButton("SignInButton", "leaderboard_sign_in", Box(0, -630, 460, 144), theme::BLUE).Get<Button>();
}

}  // namespace clicker
