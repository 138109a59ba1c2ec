// The languages of the game. The numbers are what the store holds.
#pragma once

#include <cstdint>
#include <string>

namespace clicker {

enum class Language : int32_t { English = 0, Russian = 1 };

// A stored number may lie outside the enumeration, and is then written as that number.
inline std::string NameOf(Language language) {
    switch (language) {
        case Language::English:
            return "English";
        case Language::Russian:
            return "Russian";
    }
    return std::to_string(static_cast<int32_t>(language));
}

}  // namespace clicker
