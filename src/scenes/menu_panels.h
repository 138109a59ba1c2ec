// The panels of the main menu. Each adds its dialog and its manager, and wires the button that opens it.
#pragma once

#include "meta/device_id_display.h"
#include "meta/shop_manager.h"
#include "scenes/looks.h"
#include "scenes/scenes.h"
#include "scenes/screen.h"

namespace clicker {

ShopManager& AddShopPanel(const Screen& screen, const Widget& openButton);
void AddDailyPanel(const Screen& screen, const Widget& openButton);
void AddLeaderboardPanel(const Screen& screen, const Widget& openButton, const std::string& leaderboardId);
DeviceIdDisplay& AddSettingsPanel(const Screen& screen, const Widget& openButton, const SocialLinks& links);
void AddDeveloperPanel(const Screen& screen, const Widget& openButton, ShopManager& shop);
void AddRewardPopup(const Screen& screen, const CoinRewardReceiver::Settings& endpoint);
Toast& AddToast(const Screen& screen);

}  // namespace clicker
