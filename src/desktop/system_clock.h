// The operating system's clocks.
#pragma once

#include <ctime>

#include "platform/devices/clock.h"

namespace clicker {

class SystemClock final : public Clock {
public:
    Instant Now() override { return std::chrono::floor<Ticks>(std::chrono::system_clock::now()); }

    Seconds Uptime() override {
        // Unlike steady_clock, this one counts the time that the machine spends suspended.
        timespec time{};
        clock_gettime(CLOCK_BOOTTIME, &time);
        return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
    }
};

}  // namespace clicker
