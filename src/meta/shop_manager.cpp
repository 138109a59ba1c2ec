/*
 * Sells energy and fart charges for coins and credits advert rewards, all on the GameManager found
 * in the world. A purchase first checks the manager and the price, then takes the coins and hands
 * over the goods under one store batch. The labels hold copies of the manager's numbers, so each
 * change made here is followed by UpdateUI, as are enabling, a scene load and the opening of the
 * panel.
 */
#include "meta/shop_manager.h"

#include "meta/toggle_panel.h"
#include "platform/saturate.h"
#include "platform/world.h"

namespace clicker {

void ShopManager::OnEnabled() {
    // Comes before the lookup, whose failure returns early, so that the Remove in OnDisabled has a
    // matching Add either way. A failed lookup is tried again at the next enabling.
    GetWorld().onSceneLoaded.Add(*this, &ShopManager::OnSceneLoaded);
    if (!gameManager) {
        gameManager = GetWorld().Find<GameManager>();
        if (!gameManager) {
            Logger().Error("GameManager не найден!");
            return;
        }
        Logger().Info("ShopManager: GameManager найден поиском по типу.");
    }
    UpdateUI();
}

void ShopManager::OnDisabled() {
    GetWorld().onSceneLoaded.Remove(*this, &ShopManager::OnSceneLoaded);
}

void ShopManager::OnSceneLoaded(const std::string& sceneName) {
    Logger().Info("Загружена сцена: {}", sceneName);
    UpdateUI();
}

void ShopManager::ToggleShop() {
    // Closing the panel, or having none, yields false and leaves the labels alone.
    if (TogglePanel(shopPanel, darkenBackground)) {
        UpdateUI();
    }
}

void ShopManager::BuyEnergy(ShopOffer pack) {
    constexpr int32_t LIMIT = GameManager::ENERGY_PURCHASE_LIMIT;
    // A missing manager is refused like an empty purse, and the log then shows 0 coins.
    if (!gameManager || gameManager->coins < pack.price) {
        Logger().Info("Недостаточно монет! Текущие монеты: {}, требуется: {}", gameManager ? gameManager->coins : 0,
                      pack.price);
        return;
    }
    // Zero or negative room means that the energy is already at or above the limit. With room for
    // 15, the pack of 40 grants 15 and still costs 20 coins.
    const int32_t room = SaturatingSubtract(LIMIT, gameManager->playerEnergy);
    if (room <= 0) {
        Logger().Info("ShopManager: Невозможно купить {} энергии. Энергия уже достигла или превысила лимит покупки {}.",
                      pack.amount, LIMIT);
        return;
    }
    // A pack that does not fit is clipped, at its full price.
    const int32_t granted = std::min(pack.amount, room);
    // Lives to the end of the method, so a save requested by either change waits until both are
    // made. Without it the coins could be stored as spent and the energy not.
    const Preferences::Batch batch(Store());
    gameManager->ChangeCoins(-pack.price);
    gameManager->ChangeEnergy(granted);
    UpdateUI();
    PlayPurchaseSound();
    Logger().Info("ShopManager: Куплено {} энергии (вместо {}) за {} монет. Лимит покупки {}.", granted, pack.amount,
                  pack.price, LIMIT);
}

void ShopManager::BuyFartAttack() {
    if (!gameManager) {
        Logger().Error("ShopManager: GameManager не назначен! Не могу купить удар 'Пердёж'.");
        return;
    }
    // An exact balance is enough: 10 coins buy the charge, 9 do not.
    if (gameManager->coins < FART_CHARGE.price) {
        Logger().Info("ShopManager: Недостаточно монет! Текущие монеты: {}, требуется: {}", gameManager->coins,
                      FART_CHARGE.price);
        return;
    }
    const Preferences::Batch batch(Store());
    gameManager->ChangeCoins(-FART_CHARGE.price);
    gameManager->ChangeFartAttackCount(FART_CHARGE.amount);
    UpdateUI();
    if (purchaseSoundSource) {
        purchaseSoundSource->Play();
    } else {
        Logger().Warning("ShopManager: Audio Source для звука покупки не назначен! Звук покупки не проигран.");
    }
    Logger().Info("ShopManager: Куплен 1 удар 'Пёрнуть' за {} монет.", FART_CHARGE.price);
}

void ShopManager::GrantRewardCoins(int32_t amount) {
    if (!gameManager) {
        // Tried again here because the lookup in OnEnabled may have failed. If this one fails too,
        // the reward is logged as an error and not credited.
        gameManager = GetWorld().Find<GameManager>();
    }
    if (!gameManager) {
        Logger().Error("ShopManager: GameManager не найден при попытке начислить награду!");
        return;
    }
    gameManager->ChangeCoins(amount);
    Logger().Info("ShopManager: Начислена награда: +{} монет за просмотр рекламы.", amount);
    UpdateUI();
}

void ShopManager::UpdateUI() {
    if (!gameManager) {
        return;
    }
    if (coinsText) {
        coinsText->text = std::to_string(gameManager->coins);
        Logger().Info("Обновлен текст монет: {}", gameManager->coins);
    }
    if (fartAttackCountText) {
        fartAttackCountText->text = std::to_string(gameManager->fartAttackCount);
        Logger().Info("Обновлен текст ударов 'пердёж': {}", gameManager->fartAttackCount);
    }
}

void ShopManager::PlayPurchaseSound() {
    if (purchaseSoundSource) {
        purchaseSoundSource->Play();
    } else {
        Logger().Error("Audio Source для звука покупки не назначен!");
    }
}

}  // namespace clicker
