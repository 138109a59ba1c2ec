// Walking and building UTF-8 text that may come from outside, and so may be malformed.
#pragma once

#include <string>
#include <string_view>

namespace clicker::utf8 {

constexpr char32_t REPLACEMENT = U'\uFFFD';

// Removes the first character of a non-empty text and returns it. A malformed byte yields REPLACEMENT.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// Control characters and the separators that would break a line.
constexpr bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029;
}

}  // namespace clicker::utf8
