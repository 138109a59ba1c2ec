// The four selection scenes: tabs over a scrolling column of boss cards.
#include "battle/battle_button_handler.h"
#include "battle/boss_button_manager.h"
#include "battle/boss_category_button_handler.h"
#include "meta/scene_change_buttons.h"
#include "platform/ui/scroll_view.h"
#include "scenes/scenes.h"
#include "scenes/screen.h"

namespace clicker {
namespace {

// Two cards and the gap between them take 2 * 484 + 20 = 988, which fits the list's inner width of
// 1040 - 12 = 1028.
constexpr Vec2 CARD_SIZE{484, 560};
constexpr float CARD_GAP = 20;
constexpr Rect PORTRAIT = Box(0, 70, 436, 356);
constexpr Rect LIST = Box(0, -240, 1040, 1400);

// The category passed in must be the element of BOSS_CATEGORIES itself. The current tab is
// recognised by its address, so a copy would leave every tab in the colour of the others.
void AddHeader(const Screen& screen, const BossCategory& current) {
    screen.IconButton("BackButton", "back", Square(-450, 706, 140), theme::RED).Add<BackButtonHandler>(MENU_SCENE);
    screen.Caption(current.key + std::string("_title"), Box(0, 712, 720, 110), theme::TITLE.Sized(74));

    for (size_t index = 0; index < BOSS_CATEGORIES.size(); ++index) {
        const BossCategory& category = BOSS_CATEGORIES.at(index);
        // Subtracting 1.5 centres four tabs on the screen: their centres are at -394.5, -131.5,
        // 131.5 and 394.5, and a width of 251 leaves 12 between them.
        const Widget tab = screen.PlainButton(fmt::format("CategoryButton{}", index),
                                              Box((static_cast<float>(index) - 1.5F) * 263, 548, 251, 144),
                                              &category == &current ? theme::ORANGE : theme::BLUE);
        tab.Caption(category.key, Box(0, 18, 215, 60), theme::BOLD.Sized(44));
        tab.Label("Range", Box(0, -32, 215, 44), theme::SMALL.Sized(32),
                  fmt::format("{}–{}", category.firstBoss, category.lastBoss));
        tab.Add<BossCategoryButtonHandler>().targetBossSceneName = category.scene;
    }
}

// The background comes from the boss's own world and not from the open category, so the list of
// all bosses mixes them: boss 12 stands before "theme/portrait_world2".
void AddPortrait(const Widget& card, int boss) {
    card.Picture("Portrait", fmt::format("theme/portrait_{}", WorldOf(boss).backdrop), PORTRAIT)
        .Picture("Picture", BossPicture(boss), Square(0, -4, 330));
    // Fills exactly the portrait's rectangle and starts out shown. Its node name carries the boss
    // number.
    card.Picture(fmt::format("ImageBlock ({})", boss), "theme/portrait_locked", PORTRAIT)
        .Icon("lock", Square(0, -10, 150));

    card.Plate("Number", "pill", Box(-170, 208, 84, 64)).WithText(theme::SMALL, std::to_string(boss));
    const Widget cost = card.Plate("Cost", "pill", Box(154, 208, 116, 64));
    cost.Icon("energy", Square(-36, 0, 68));
    // Boss 1 is entry 0 of the table; at() throws for a number outside it.
    cost.Label("CostText", Box(18, 0, 60, 52), theme::SMALL, std::to_string(BOSS_TABLE.at(boss - 1).energyCost));
}

// Returns the card so that the caller can register its node with the manager.
Widget AddCard(const Widget& column, int boss, Vec2 center) {
    const Widget card = column.PlainButton(fmt::format("BossPanel ({})", boss), {center, CARD_SIZE}, theme::CARD);
    card.Add<BattleButtonHandler>(boss);
    // The first label of a card is the one that the manager writes.
    card.Label("StatusText", Box(0, -214, 330, 56), theme::HINT);
    card.Picture("StrengthIcon", "", Square(-196, -212, 56));
    card.Group("NameText", Box(0, -150, 430, 64)).WithTranslation(BossNameKey(boss), theme::BODY);
    AddPortrait(card, boss);
    return card;
}

// The boss that the player most likely wants next.
int BossToShow(const World& world, const Content& content, const BossCategory& category) {
    // Without a game manager, only the first boss counts as unlocked.
    const GameManager* game = world.Find<GameManager>();
    const int newestUnlocked = game != nullptr ? game->unlockedBosses : 1;
    const int wanted = content.lastFoughtBoss.value_or(newestUnlocked);
    // The last boss fought wins over the newest unlocked one, but only in a category that contains
    // it.
    if (wanted >= category.firstBoss && wanted <= category.lastBoss) {
        return wanted;
    }
    // Clamping picks the nearest card on this tab. With boss 14 as the newest and 12 as the last
    // fought, the farm shows 10, the swamp 12 and the inferno 31.
    return std::clamp(newestUnlocked, category.firstBoss, category.lastBoss);
}

}  // namespace

void BuildBossSelection(World& world, const Content& content, const BossCategory& category) {
    const Screen screen(world, category.backdrop);
    AddHeader(screen, category);

    // Both ends of the range belong to the category, hence the 1: bosses 11 to 30 make 20 cards.
    const int cards = category.lastBoss - category.firstBoss + 1;
    // Rounds up, so an odd last card still gets a row: 11 cards need 6 rows.
    const int rows = (cards + 1) / 2;
    const Vec2 step = CARD_SIZE + Vec2{CARD_GAP, CARD_GAP};
    // Each row brings one gap along, and the extra one gives the column a margin at both ends.
    // Five rows take 5 * 580 + 20 = 2920.
    const float height = static_cast<float>(rows) * step.y + CARD_GAP;
    const Widget column =
        screen.Plate("ListFrame", "tray", LIST).ScrollColumn("BossList", {{}, LIST.size - Vec2{12, 12}}, height);

    auto& manager = screen.AddManager<BossButtonManager>();
    manager.strengthRewardIcons = {screen.Picture("RewardIcon", "icons/strength", {}).Hidden().Get<Image>()};
    for (int index = 0; index < cards; ++index) {
        const auto [row, side] = std::div(index, 2);
        // A last card without a neighbour is centred instead of standing on the left.
        const bool standsAlone = side == 0 && index == cards - 1;
        // Positions count from the column's centre, with y pointing up. The two sides are at -252
        // and 252. In a column 2920 high, row 0 is at 1450 - 290 = 1160, so its upper edge at 1440
        // leaves a gap of 20 below the top.
        const Vec2 center{standsAlone ? 0 : (static_cast<float>(side) - 0.5F) * step.x,
                          (height - CARD_GAP) / 2 - (static_cast<float>(row) + 0.5F) * step.y};
        manager.bossPanels.emplace_back(AddCard(column, category.firstBoss + index, center).Node());
    }
    const int shown = BossToShow(world, content, category);
    // Has to follow the loop, as it needs the finished cards. BossToShow stays within the
    // category, which keeps the index valid: boss 12 in the swamp is panel 1.
    column.Node().GetInAncestors<ScrollView>()->CenterOn(*manager.bossPanels.at(shown - category.firstBoss));

    screen.Finish();
}

}  // namespace clicker
