/*
 * Formats with a point whatever the locale, then swaps in the culture's separator: 2.5 becomes
 * "2,5" with a comma.
 */
#include "platform/devices/culture.h"

#include <fmt/core.h>

#include "platform/text.h"

namespace clicker {

std::string Culture::FormatOneDecimal(double value) const {
    return ReplaceAll(fmt::format("{:.1f}", value), ".", DecimalSeparator());
}

std::string Culture::FormatNumber(float value) const {
    return ReplaceAll(fmt::format("{}", value), ".", DecimalSeparator());
}

}  // namespace clicker
