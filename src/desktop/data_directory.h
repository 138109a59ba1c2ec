// The directory that holds one player's files, claimed by one running game at a time.
#pragma once

#include "desktop/files.h"

namespace clicker {

class DataDirectory {
public:
    // Makes the directory if need be. Throws if it cannot, or if another game is using it.
    explicit DataDirectory(const std::filesystem::path& directory);

    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
    OpenFile lock;  // On the directory itself, so that one that cannot be written can still be played from.
};

}  // namespace clicker
