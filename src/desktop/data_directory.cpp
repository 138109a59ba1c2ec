/*
 * Makes the player's data directory if need be and locks it for as long as the object lives.
 */
#include "desktop/data_directory.h"

#include <fcntl.h>
#include <fmt/core.h>

namespace clicker {
namespace {

std::filesystem::path Created(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw std::system_error(error, "Cannot make the data directory " + directory.string());
    }
    return directory;
}

}  // namespace

// The path is initialised first, so the directory exists by the time the lock opens it.
DataDirectory::DataDirectory(const std::filesystem::path& directory)
    : path(Created(directory)), lock(path, O_RDONLY | O_DIRECTORY) {
    if (!lock.TryLock()) {
        throw std::runtime_error(
            fmt::format("Another copy of the game is already running on {}; close it, or choose another --data-dir",
                        path.string()));
    }
}

}  // namespace clicker
