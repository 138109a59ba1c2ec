// A culture from ICU's tables.
#pragma once

#include <unicode/datefmt.h>
#include <unicode/locid.h>

#include <memory>

#include "platform/devices/culture.h"

namespace clicker {

class IcuCulture final : public Culture {
public:
    // A name such as "ru_RU", or an empty one for the environment's. Throws for a name of no known language.
    explicit IcuCulture(const std::string& name);

    std::string DecimalSeparator() const override { return decimalSeparator; }
    std::string ToUpper(const std::string& text) const override;
    std::string FormatDateTime(LocalTime time) const override;
    std::optional<LocalTime> ParseDateTime(const std::string& text) const override;

private:
    icu::Locale locale;
    std::string decimalSeparator;
    std::unique_ptr<icu::DateFormat> dateFormat;
};

}  // namespace clicker
