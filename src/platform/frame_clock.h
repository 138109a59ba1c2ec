// Time as the frames see it: real time, and game time, which the time scale can freeze.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/devices/clock.h"

namespace clicker {

class FrameClock {
public:
    explicit FrameClock(Seconds uptime) : lastUptime(uptime) {}

    // 1 while playing and 0 while frozen. A change shows in the game time of the next frame.
    float timeScale = 1;

    void BeginFrame(Seconds uptime) {
        realDelta = (uptime - lastUptime).count();
        lastUptime = uptime;
        gameDelta = std::min(realDelta, MAX_GAME_DELTA) * timeScale;
        gameTime += gameDelta;
        ++frame;
    }

    uint64_t Frame() const { return frame; }
    // All in seconds. A frame's real time includes any time spent minimised or asleep.
    float RealDelta() const { return static_cast<float>(realDelta); }
    float GameDelta() const { return static_cast<float>(gameDelta); }
    double GameTime() const { return gameTime; }

    // Forgives rounding, so that six frames of a sixtieth of a second do make a tenth.
    bool HasPassed(float seconds, double sinceGameTime) const { return gameTime - sinceGameTime >= seconds - 1e-6; }

private:
    static constexpr double MAX_GAME_DELTA = 0.25;

    Seconds lastUptime;
    uint64_t frame = 0;
    double realDelta = 0;
    double gameDelta = 0;
    double gameTime = 0;
};

}  // namespace clicker
