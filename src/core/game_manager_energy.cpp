// Energy comes back at one point a minute, while the game runs and for the time that it was closed.
#include "core/game_manager.h"
#include "platform/saturate.h"
#include "platform/text.h"

namespace clicker {

// Two paths turn time into points: RegenerateEnergy adds up real time frame by frame, and
// CalculateOfflineEnergyRegen measures from the stored exit time in one go. Both round down to
// whole points, stop at maxEnergy and pass the gain to ChangeEnergy. SaveExitTime writes the time
// on pause and on quit, as the text that LoadExitTime later parses and decodes.
void GameManager::RegenerateEnergy() {
    const bool isRefilling = playerEnergy < maxEnergy;
    // At full energy the timer is held at 0, so the first point after a spend takes the whole
    // interval.
    energyRegenTimer = isRefilling ? energyRegenTimer + Time().RealDelta() : 0;
    if (energyTimerText) {
        if (isRefilling) {
            // At 59.2 seconds 0.8 are left, and "1s" is shown.
            const int32_t secondsLeft = SaturatingCast(std::ceil(ENERGY_REGEN_INTERVAL - energyRegenTimer));
            energyTimerText->text = fmt::format("{}s", std::max(0, secondsLeft));
        }
        energyTimerText->Node().SetActive(isRefilling);
    }
    if (energyRegenTimer < ENERGY_REGEN_INTERVAL) {
        return;
    }
    const int32_t earned = SaturatingCast(std::floor(energyRegenTimer / ENERGY_REGEN_INTERVAL));
    // After a long frame the timer may hold 130 seconds: that earns 2 points and keeps 10 seconds,
    // or gives 1 point if only one is lacking.
    const int32_t points = std::min(earned, SaturatingSubtract(maxEnergy, playerEnergy));
    energyRegenTimer -= ENERGY_REGEN_INTERVAL * static_cast<float>(points);
    ChangeEnergy(points);
    Logger().Info("GameManager: Онлайн восстановление (реальное время): +{} энергии (до лимита {}).", points,
                  maxEnergy);
}

void GameManager::CalculateOfflineEnergyRegen() {
    const std::optional<Instant> exitTime = LoadExitTime();
    if (!exitTime) {
        Logger().Info("GameManager: Нет сохраненного времени выхода. Офлайн восстановление не производилось.");
        return;
    }
    // Between two instants, not two wall-clock times, so that daylight saving neither gives nor takes an hour.
    const double minutes = Seconds{Device().clock.Now() - *exitTime} / std::chrono::minutes{1};
    const int32_t earned = SaturatingCast(std::floor(static_cast<float>(minutes)));
    // 12.7 minutes away earn 12 points; with energy at 95 of 100, 5 of them are given.
    const int32_t points = std::min(earned, SaturatingSubtract(maxEnergy, playerEnergy));
    const std::string minutesText = Device().culture.FormatOneDecimal(minutes);
    // Energy bought up to 150 gives 100 - 150 = -50, and a clock set back can give a negative
    // count too. Passing either on would take energy away.
    if (points <= 0) {
        Logger().Info(
            "GameManager: Игра была офлайн {} минут. Энергия уже максимальна (100) или нечего восстанавливать. "
            "Офлайн восстановление не производилось.",
            minutesText);
        return;
    }
    ChangeEnergy(points);
    Logger().Info(
        "GameManager: Игра была офлайн {} минут. Восстановлено {} энергии (до лимита {}). Текущая энергия: {}",
        minutesText, points, maxEnergy, playerEnergy);
}

// A missing key gives no time and no message here; text that can't be parsed or decoded gives none
// with a warning.
std::optional<Instant> GameManager::LoadExitTime() const {
    if (!Store().HasKey(LAST_EXIT_TIME_KEY)) {
        return std::nullopt;
    }
    const std::string stored = Store().GetString(LAST_EXIT_TIME_KEY);
    const std::optional<int64_t> encoded = ParseInt64(stored);
    const std::optional<Instant> exitTime = encoded ? DecodeInstant(*encoded) : std::nullopt;
    if (!exitTime) {
        Logger().Warning("GameManager: Не удалось прочитать время выхода '{}'.", stored);
    }
    return exitTime;
}

void GameManager::SaveExitTime() {
    Store().SetString(LAST_EXIT_TIME_KEY, std::to_string(EncodeInstant(Device().clock.Now())));
    Store().Save();
    Logger().Info("GameManager: SaveExitTime вызван.");
}

void GameManager::OnPaused(bool paused) {
    // Coming back from a pause leaves the stored time as it is.
    if (paused) {
        SaveExitTime();
        Logger().Info("GameManager: Сохранено время выхода при сворачивании приложения.");
    }
}

void GameManager::OnQuit() {
    SaveExitTime();
    Logger().Info("GameManager: Сохранено время выхода при закрытии приложения.");
}

}  // namespace clicker
