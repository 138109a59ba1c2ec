// The coin shop: energy packs and fart charges. A refusal is only logged.
#pragma once

#include "core/game_manager.h"
#include "platform/sound_emitter.h"

namespace clicker {

// What one purchase hands over, and its cost in coins.
struct ShopOffer {
    int32_t amount;
    int32_t price;
};

// The BuyEnergy methods with a number in their name pass a fixed offer to the one private
// BuyEnergy, which holds the checks.
class ShopManager final : public Component {
public:
    // All three packs sell two units of energy per coin.
    static constexpr ShopOffer SMALL_ENERGY_PACK{.amount = 10, .price = 5};
    static constexpr ShopOffer MEDIUM_ENERGY_PACK{.amount = 40, .price = 20};
    static constexpr ShopOffer LARGE_ENERGY_PACK{.amount = 80, .price = 40};
    static constexpr ShopOffer FART_CHARGE{.amount = 1, .price = 10};

    // Each of these five may be left empty: the part it serves is then skipped.
    Ref<SceneNode> shopPanel;
    Ref<SceneNode> darkenBackground;
    Ref<TextLabel> coinsText;
    Ref<TextLabel> fartAttackCountText;
    Ref<SoundEmitter> purchaseSoundSource;

    void ToggleShop();
    void BuyEnergy10() { BuyEnergy(SMALL_ENERGY_PACK); }
    void BuyEnergy40() { BuyEnergy(MEDIUM_ENERGY_PACK); }
    void BuyEnergy80() { BuyEnergy(LARGE_ENERGY_PACK); }
    void BuyFartAttack();
    // Credits the coins earned by watching an advert.
    void GrantRewardCoins(int32_t amount);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnSceneLoaded(const std::string& sceneName);
    void BuyEnergy(ShopOffer pack);
    void UpdateUI();
    void PlayPurchaseSound();

    // Empty until a lookup in OnEnabled or GrantRewardCoins succeeds, so it is tested before each
    // use.
    Ref<GameManager> gameManager;
};

}  // namespace clicker
