// What each kind of hit deals for a given strength.
#pragma once

#include "platform/saturate.h"

namespace clicker {

// A hundredth of the strength, in single precision, with an exact half going to the even neighbour. It may be 0.
inline int32_t TapDamage(int32_t strength) {
    return SaturatingCast(std::nearbyint(static_cast<float>(strength) * 0.01F));
}

inline int32_t AutoClickDamage(int32_t strength) {
    return std::max(TapDamage(strength), 1);
}

// The whole strength, as nearly as single precision holds it.
inline int32_t FartDamage(int32_t strength) {
    return SaturatingCast(static_cast<float>(strength));
}

}  // namespace clicker
