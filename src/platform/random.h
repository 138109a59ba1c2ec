// The world's dice: the same seed gives the same game.
#pragma once

#include <random>

#include "platform/geometry.h"

namespace clicker {

class Random {
public:
    explicit Random(uint32_t seed) : engine(seed) {}

    // Both ends can come up.
    float Range(float min, float max);
    Vec3 InsideUnitSphere();

private:
    std::mt19937 engine;
};

}  // namespace clicker
