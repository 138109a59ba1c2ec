// Asks the reward endpoint, once each time it starts, whether coins are waiting for this device.
#pragma once

#include "platform/component.h"

namespace clicker {

class CoinRewardReceiver final : public Component {
public:
    struct Settings {
        std::string rewardURL;
        std::string secretKey;
    };

    explicit CoinRewardReceiver(Settings settings)
        : rewardURL(std::move(settings.rewardURL)), secretKey(std::move(settings.secretKey)) {}

private:
    struct CoinRewardData {
        int32_t coins = 0;
        std::string message;
    };

    void Start() override;

    Routine CheckAndGiveReward(const std::string& userID) const;
    // These may run on after the component has gone with its scene, and so touch nothing of it.
    static Routine AwaitReward(World& world, std::string url, std::string key);
    static std::optional<CoinRewardData> ReadReply(std::string_view text);

    std::string rewardURL;
    std::string secretKey;
};

}  // namespace clicker
