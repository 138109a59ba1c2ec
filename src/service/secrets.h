// Making, hashing and comparing keys and tokens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace clicker::service {

// 256 unpredictable bits as 64 hex digits.
std::string RandomKey();
uint32_t RandomBelow(uint32_t limit);

// What is kept in place of a secret. Unsalted, so only fit for secrets that cannot be guessed.
std::string HashOf(std::string_view secret);

// The time taken tells nothing of where the two differ.
bool SameSecret(std::string_view first, std::string_view second);

}  // namespace clicker::service
