/*
 * Converts between UTF-8 and code points one character at a time, with Decode and Encode looping
 * over TakeFirst and Append. Both directions use the tables below, indexed by sequence length.
 */
#include "platform/utf8.h"

#include <array>
#include <bit>

namespace clicker::utf8 {
namespace {

// Indexed by the length of a sequence in bytes.
constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 5> LEAD_MARK_OF_LENGTH{0, 0, 0xC0, 0xE0, 0xF0};

bool IsScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    // Taking the lead byte off at once means that malformed input still shortens the text. The
    // bytes 0xE2 0x41 give REPLACEMENT, and then 'A' on the next call.
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    // A single leading one marks a continuation byte, which cannot begin a character.
    if (length == 1 || length > 4 || text.size() < length - 1) {
        return REPLACEMENT;
    }
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    // Overlong forms are refused: 0xC0 0x80 decodes to 0, which is below 0x80, the smallest value
    // for two bytes.
    return character >= SMALLEST_OF_LENGTH[length] && IsScalarValue(character) ? character : REPLACEMENT;
}

void Append(std::string& text, char32_t character) {
    size_t length = 4;
    // Stops at length 1 at the latest, whose smallest value is 0. For 0xE9 it stops at 2, and the
    // bytes become 0xC3 0xA9.
    while (character < SMALLEST_OF_LENGTH[length]) {
        --length;
    }
    size_t shift = 6 * (length - 1);
    text += static_cast<char>(LEAD_MARK_OF_LENGTH[length] | character >> shift);
    while (shift > 0) {
        shift -= 6;
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeFirst(text);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

}  // namespace clicker::utf8
