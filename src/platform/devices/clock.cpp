/*
 * Derives local time from the calendar clock, and packs an instant into one integer: the mark in
 * bit 63, the ticks below.
 */
#include "platform/devices/clock.h"

#include <ctime>

namespace clicker {
namespace {

using namespace std::chrono;

constexpr Instant FIRST_INSTANT = sys_days{year{1} / January / 1};
constexpr Instant END_OF_CALENDAR = sys_days{year{10000} / January / 1};
constexpr uint64_t LOCAL_MARK = uint64_t{1} << 63;
// Bit 62 belongs to neither mask, so DecodeInstant rejects a number that has it set.
constexpr uint64_t TICK_BITS = (uint64_t{1} << 62) - 1;

}  // namespace

LocalTime Clock::LocalNow() {
    const Instant now = Now();
    const std::time_t wholeSeconds = floor<seconds>(now).time_since_epoch().count();
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    // The offset is in seconds east of UTC: 7200 turns 10:00 into 12:00. The fraction of a second
    // is kept.
    return LocalTime{now.time_since_epoch() + seconds{local.tm_gmtoff}};
}

int64_t EncodeInstant(Instant instant) {
    const auto ticks = static_cast<uint64_t>((instant - FIRST_INSTANT).count());
    return static_cast<int64_t>(LOCAL_MARK | (ticks & TICK_BITS));
}

std::optional<Instant> DecodeInstant(int64_t encoded) {
    const auto bits = static_cast<uint64_t>(encoded);
    const Instant instant = FIRST_INSTANT + Ticks{bits & TICK_BITS};
    return (bits & ~TICK_BITS) == LOCAL_MARK && instant < END_OF_CALENDAR ? std::optional(instant) : std::nullopt;
}

}  // namespace clicker
