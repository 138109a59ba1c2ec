/*
 * Finds the asset folder from the program's own location, reads assets whole, and reports an
 * unusable one as an AssetError.
 */
#include "desktop/assets.h"

#include <array>

#include "desktop/files.h"

namespace clicker {
namespace {

constexpr std::array SHIPPED_ASSETS{
#include <shipped_assets.inc>
};

}  // namespace

// Starting from the executable makes the result independent of the working directory. A folder
// beside the program wins over the installed one.
Assets Assets::OfThisProgram() {
    const std::filesystem::path directory = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::filesystem::path installed = (directory / INSTALLED_ASSETS).lexically_normal();
    return Assets(exists(directory / "assets") ? directory / "assets" : installed);
}

std::string Assets::Read(const std::string& name) const {
    std::optional<std::string> bytes = ReadFile(PathOf(name));
    if (!bytes) {
        throw AssetError(PathOf(name), "it is missing or unreadable");
    }
    return std::move(*bytes);
}

void Assets::CheckComplete() const {
    // Stops at the first bad file.
    for (const char* name : SHIPPED_ASSETS) {
        if (!is_regular_file(PathOf(name)) || is_empty(PathOf(name))) {
            throw AssetError(PathOf(name), "it is missing or empty");
        }
    }
}

}  // namespace clicker
