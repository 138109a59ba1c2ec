/*
 * Builds the shop dialog from a table of wares. AddShopPanel creates the manager first, gives it
 * the dialog's node, backdrop, labels and sound, then adds a row for each ware whose button calls
 * the manager directly. The manager is returned so that other panels can use it.
 */
#include "scenes/menu_panels.h"

namespace clicker {
namespace {

// Amount and price come from ShopManager's own offers, so the labels hold no second copy of them.
// The buy method has to be the one that belongs to the offer.
struct Ware {
    const char* button;
    const char* icon;
    const char* nameKey;
    const char* unitIcon;
    ShopOffer offer;
    void (ShopManager::*buy)();
};

constexpr auto WARES = std::to_array<Ware>({
    {"BuyEnergy10Button", "energy_pack_small", "shop_energy_small", "energy", ShopManager::SMALL_ENERGY_PACK,
     &ShopManager::BuyEnergy10},
    {"BuyEnergy40Button", "energy_pack_medium", "shop_energy_medium", "energy", ShopManager::MEDIUM_ENERGY_PACK,
     &ShopManager::BuyEnergy40},
    {"BuyEnergy80Button", "energy_pack_large", "shop_energy_large", "energy", ShopManager::LARGE_ENERGY_PACK,
     &ShopManager::BuyEnergy80},
    {"BuyFartAttackButton", "fart", "shop_fart", "fart", ShopManager::FART_CHARGE, &ShopManager::BuyFartAttack},
});

TextLabel& AddHolding(const Dialog& dialog, const std::string& name, const std::string& icon, float x) {
    const Widget pill = dialog.Plate("Holding", "pill", Box(x, 490, 380, 88));
    pill.Icon(icon, Square(-166, 2, 108));
    return pill.Label(name, Box(28, 0, 270, 70), theme::BOLD).Get<TextLabel>();
}

void AddWare(const Dialog& dialog, ShopManager& shop, const Ware& ware, float y) {
    const Widget row = dialog.Plate("Ware", "well", Box(0, y, 860, 220));
    row.Icon(ware.icon, Square(-320, 0, 180));
    row.Caption(ware.nameKey, Box(-32, 48, 368, 64), theme::BODY.Sized(40).Left());
    row.Icon(ware.unitIcon, Square(-180, -38, 76));
    row.Label("Amount", Box(0, -38, 260, 90), theme::TITLE.Left(), fmt::format("+{}", ware.offer.amount));

    // OnClick returns a copy of the handle with its lift, so the coin and the price still land on
    // the button's raised face.
    const Widget button = row.PlainButton(ware.button, Box(286, 0, 240, 156), theme::GREEN).OnClick(shop, ware.buy);
    button.Icon("coin", Square(-52, 0, 80));
    button.Label("Price", Box(46, 0, 104, 90), theme::BOLD.Sized(60), std::to_string(ware.offer.price));
}

}  // namespace

ShopManager& AddShopPanel(const Screen& screen, const Widget& openButton) {
    const Dialog dialog = screen.AddDialog("ShopPanel", {.titleKey = "shop_title", .size = {980, 1360}});
    auto& shop = screen.AddManager<ShopManager>();
    shop.shopPanel = dialog.Node();
    shop.darkenBackground = dialog.backdrop;
    shop.coinsText = AddHolding(dialog, "ShopCoinsText", "coin", -206);
    shop.fartAttackCountText = AddHolding(dialog, "ShopChargesText", "fart", 236);
    shop.purchaseSoundSource = screen.AddSound("purchase");

    // Rows are centred at 300, 60, -180 and -420, with gaps of 20. The last ends at -530, just
    // above the hint, so a fifth ware would need a new layout.
    float y = 300;
    for (const Ware& ware : WARES) {
        AddWare(dialog, shop, ware, y);
        y -= 240;
    }
    dialog.Caption("shop_fart_hint", Box(0, -586, 840, 56), theme::HINT);

    openButton.OnClick(shop, &ShopManager::ToggleShop);
    // Wired through the component, because the dialog keeps its close button as a Button and not
    // as a Widget.
    dialog.closeButton->onClick.Preset(shop, &ShopManager::ToggleShop);
    return shop;
}

}  // namespace clicker
