// The device's clocks, and the stored form of a moment in time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace clicker {

// 100 nanoseconds: coarse enough for the years 1 to 9999 to fit in 62 bits.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using Seconds = std::chrono::duration<double>;
using Instant = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

class Clock {
public:
    virtual ~Clock() = default;

    // The calendar clock, which the player can set to anything.
    virtual Instant Now() = 0;
    // Never goes back, and runs on while the device sleeps.
    virtual Seconds Uptime() = 0;

    // Now, as a wall clock in the device's time zone shows it.
    LocalTime LocalNow();
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Instant start) : start(start) {}

    // As on a real clock, each reading is a little later than the one before.
    Instant Now() override { return (start += Ticks{1}) + std::chrono::round<Ticks>(uptime); }
    Seconds Uptime() override { return uptime; }

    void Advance(Seconds span) { uptime += span; }
    // Sets the calendar forward or back, with no time passing.
    void Jump(Ticks span) { start += span; }

private:
    Instant start;
    Seconds uptime{0};
};

// Bit 63 marks a local date and time; bits 61 to 0 count the ticks since 0001-01-01 00:00:00 UTC.
int64_t EncodeInstant(Instant instant);
// Yields nothing for a number without that mark, or for a date past the year 9999.
std::optional<Instant> DecodeInstant(int64_t encoded);

}  // namespace clicker
