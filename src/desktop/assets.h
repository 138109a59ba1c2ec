// The folder of pictures, sounds and tables that ships with the game.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace clicker {

// The game cannot go on without its assets, so this ends the run.
class AssetError final : public std::runtime_error {
public:
    AssetError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error("Cannot load the asset " + file.string() + ": " + reason) {}
};

class Assets {
public:
    // The folder beside the running program, or where an installation puts it.
    static Assets OfThisProgram();

    explicit Assets(std::filesystem::path root) : root(std::move(root)) {}

    std::filesystem::path PathOf(const std::string& name) const { return root / name; }
    std::string Read(const std::string& name) const;
    // Most assets are loaded only when needed; this finds one that is missing before the player does.
    void CheckComplete() const;

private:
    std::filesystem::path root;
};

}  // namespace clicker
