/*
 * Draws numbers and points from one engine, so each call shifts what later calls return.
 */
#include "platform/random.h"

namespace clicker {

float Random::Range(float min, float max) {
    // Dividing by the engine's largest output lets the fraction reach exactly 1.
    const double fraction = static_cast<double>(engine()) / static_cast<double>(std::mt19937::max());
    return std::lerp(min, max, static_cast<float>(fraction));
}

Vec3 Random::InsideUnitSphere() {
    // Draws from the enclosing cube until a point falls within the ball, which keeps the spread
    // even. The number of draws therefore varies.
    while (true) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1) {
            return point;
        }
    }
}

}  // namespace clicker
