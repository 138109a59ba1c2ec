// The form in which a file's name is handed to SQLite.
#pragma once

#include <filesystem>

namespace clicker {

// An absolute path cannot be mistaken for a URI or for ":memory:".
inline std::filesystem::path DatabasePath(const std::filesystem::path& name) {
    return std::filesystem::weakly_canonical(std::filesystem::absolute(name));
}

}  // namespace clicker
