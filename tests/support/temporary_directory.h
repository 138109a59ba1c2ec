// A directory of a test's own, removed with everything in it when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace clicker {

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "boss-clicker-XXXXXX";
        // mkdtemp replaces the six X's in place, so afterwards the pattern holds the path of the
        // new directory.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create " + pattern);
        }
        path = pattern;
    }

    ~TemporaryDirectory() {
        // With an error code remove_all reports failure without throwing, which would end the
        // process if it happened in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // A copy would remove the directory while the other object still used it.
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace clicker
