// The conversions that depend on the device's language and region.
#pragma once

#include <optional>
#include <string>

#include "platform/devices/clock.h"

namespace clicker {

class Culture {
public:
    virtual ~Culture() = default;

    virtual std::string DecimalSeparator() const = 0;
    virtual std::string ToUpper(const std::string& text) const = 0;

    // A short date and a time in whole seconds. Only the culture that wrote it is sure to read it back.
    virtual std::string FormatDateTime(LocalTime time) const = 0;
    virtual std::optional<LocalTime> ParseDateTime(const std::string& text) const = 0;

    std::string FormatOneDecimal(double value) const;
    // With as many decimals as the value needs.
    std::string FormatNumber(float value) const;
};

}  // namespace clicker
