/*
 * Formats numbers and time spans, parses integers, and escapes or checks text for web addresses.
 * The 32-bit parser narrows the result of the 64-bit one, so both accept the same spellings, and
 * both report failure as an empty optional.
 */
#include "platform/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/saturate.h"

namespace clicker {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
constexpr std::string_view URL_RESERVED = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

std::string_view Trim(std::string_view text) {
    // For blank text the search gives npos, which min turns into the whole length. The next search
    // then gives npos too, and adding 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

// The scheme must be given in lower case, since only the address is folded. A bare scheme with
// nothing after it fails.
bool HasScheme(std::string_view address, std::string_view scheme) {
    const auto same = [](char wanted, unsigned char found) { return wanted == std::tolower(found); };
    return address.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), address.begin(), same);
}

}  // namespace

std::string WithThousands(int64_t value) {
    std::string text = std::to_string(value);
    const size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so positions still to come stay valid. For -123456, end goes from 7 to
    // 4, which is not above 1 + 3, so no comma follows the sign.
    for (size_t end = text.size(); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, ",");
    }
    return text;
}

std::string HoursMinutesSeconds(std::chrono::seconds span) {
    // 90061 seconds are 25 hours, 1 minute and 1 second, and give "01:01:01".
    const int64_t seconds = std::abs(span.count());
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so a plus is dropped here. "+-5" keeps its plus and
    // is refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int64_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Comparing end with last refuses leftovers, as in "12a".
    return error == std::errc{} && end == last ? std::optional(value) : std::nullopt;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    const auto value = ParseInt64(text);
    // Saturation changes just the values outside the range: 2147483648 becomes 2147483647,
    // differs, and yields nothing.
    return value && *value == Saturate(*value) ? std::optional(Saturate(*value)) : std::nullopt;
}

// Works byte by byte, so a character of two UTF-8 bytes gives two escapes. A space becomes a plus,
// and a real plus becomes %2b.
std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ') {
            escaped += '+';
        } else if (byte < 0x20 || byte >= 0x7F || URL_RESERVED.find(character) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

bool IsWebAddress(std::string_view text) {
    // As a signed char, bytes of 0x80 and above would be negative and count as blank.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' '; };
    return (HasScheme(text, "http://") || HasScheme(text, "https://")) && std::ranges::none_of(text, isBlankOrControl);
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty pattern matches everywhere, so the loop below would never end.
    if (what.empty()) {
        return text;
    }
    // Resumes after the inserted text, so replacing "a" with "aa" does not feed on its own output.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace clicker
