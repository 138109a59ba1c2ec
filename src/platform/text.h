// Text conversions that are the same in every culture.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace clicker {

// 1234567 gives "1,234,567".
std::string WithThousands(int64_t value);

// "hh:mm:ss" of the span's magnitude; whole days are not shown.
std::string HoursMinutesSeconds(std::chrono::seconds span);

// Decimal digits with an optional sign, and optional white space around them.
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);

// Escapes a value for the query of a web address.
std::string UrlEscape(std::string_view text);

// Whether the text is an http or https address.
bool IsWebAddress(std::string_view text);

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

}  // namespace clicker
