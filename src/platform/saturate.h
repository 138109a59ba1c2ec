// 32-bit arithmetic that stops at the ends of the range instead of wrapping.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace clicker {

constexpr int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    return Saturate(int64_t{a} + b);
}

constexpr int32_t SaturatingSubtract(int32_t a, int32_t b) {
    return Saturate(int64_t{a} - b);
}

// Drops the fraction. The limits are compared as doubles, since INT32_MAX as a float is already out of range.
inline int32_t SaturatingCast(float value) {
    return std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

}  // namespace clicker
