/*
 * Sends the device identifier and a key to the reward address and pays out the coins that the
 * reply names. Start launches the routine, AwaitReward waits for the answer, ReadReply turns it
 * into a record, and GiveReward adds the coins and shows the pop-up. A failed request or an
 * unreadable reply is logged and pays nothing.
 */
#include "meta/coin_reward_receiver.h"

#include "core/game_manager.h"
#include "meta/reward_popup_manager.h"
#include "platform/json_record.h"
#include "platform/text.h"
#include "platform/world.h"

namespace clicker {
namespace {

// A reply may quote the request back, as error pages like to, and may have escaped it in a way of its own.
std::string WithoutKey(std::string text, const std::string& key) {
    constexpr std::string_view PARAMETER = "key=";
    for (size_t at = text.find(PARAMETER); at != std::string::npos; at = text.find(PARAMETER, at)) {
        at += PARAMETER.size();
        // Replaces the value up to the next delimiter: "key=abc&x=1" becomes "key=***&x=1". With
        // no delimiter left, find_first_of gives npos and replace stops at the end of the text.
        text.replace(at, text.find_first_of("&\"<\n", at) - at, "***");
    }
    // This pass covers the key where it stands outside such a parameter, in its escaped form and
    // then as it is.
    return ReplaceAll(ReplaceAll(text, UrlEscape(key), "***"), key, "***");
}

void GiveReward(const World& world, int32_t coins, const std::string& message) {
    auto* gameManager = world.Find<GameManager>();
    if (gameManager == nullptr) {
        world.devices.log.Error("CoinRewardReceiver: GameManager не найден! Награда в {} монет не начислена.", coins);
        return;
    }
    gameManager->AddCoins(coins);
    // The pop-up is optional: the coins are already added, and without a RewardPopupManager they
    // are kept but not shown.
    if (auto* popup = world.Find<RewardPopupManager>()) {
        popup->ShowReward(coins);
    }
    world.devices.log.Info("✅ Получено {} монет: {}", coins, message);
}

}  // namespace

void CoinRewardReceiver::Start() {
    const std::string deviceId = Device().host.DeviceId();
    // The endpoint spends a grant as it answers, so the wait has to outlive this scene.
    Component* gameManager = GetWorld().Find<GameManager>();
    (gameManager != nullptr ? gameManager : this)->StartRoutine(CheckAndGiveReward(deviceId));
    Logger().Info("Device ID: {}", deviceId);
}

// Not a coroutine itself: it reads the members at once and hands AwaitReward its own copies of the
// address and the key, so nothing is read from the component after the wait.
Routine CoinRewardReceiver::CheckAndGiveReward(const std::string& userID) const {
    return AwaitReward(GetWorld(), rewardURL + "?userID=" + UrlEscape(userID) + "&key=" + UrlEscape(secretKey),
                       secretKey);
}

Routine CoinRewardReceiver::AwaitReward(World& world, std::string url, std::string key) {
    const Log& log = world.devices.log;
    const WebReply reply = co_await WebGet{world.devices.web, url};
    if (!reply.Succeeded()) {
        log.Error("Ошибка запроса: {}", reply.error);
        co_return;
    }
    const std::optional<CoinRewardData> reward = ReadReply(reply.text);
    if (!reward) {
        log.Error("Неверный JSON ответ: {}", WithoutKey(reply.text, key));
    } else if (reward->coins > 0) {
        GiveReward(world, reward->coins, WithoutKey(reward->message, key));
    } else {
        // Zero or fewer coins is a valid reply without a grant, so only its message is logged.
        log.Info("Награда: {}", WithoutKey(reward->message, key));
    }
}

std::optional<CoinRewardReceiver::CoinRewardData> CoinRewardReceiver::ReadReply(std::string_view text) {
    const std::optional<JsonRecord> record = JsonRecord::Parse(text);
    CoinRewardData data;
    // If either read fails the whole reply is refused, even when the coins were read.
    if (record && record->Read("coins", data.coins) && record->Read("message", data.message)) {
        return data;
    }
    return std::nullopt;
}

}  // namespace clicker
