// The game's options, from the command line and the environment.
#pragma once

#include <filesystem>
#include <string>

#include "desktop/network_reachability.h"
#include "meta/settings_manager.h"
#include "online/leaderboard_manager.h"

namespace CLI {
class App;
}

namespace clicker {

struct Options {
    std::filesystem::path dataDirectory;
    std::string serviceUrl;  // Empty: the game runs the service itself.
    std::string rewardUrl;   // Empty: the service's.
    std::string rewardKey;
    std::string leaderboardId = LeaderboardManager::DEFAULT_LEADERBOARD_ID;
    SocialLinks links{"https://www.youtube.com/", "https://telegram.org/", "https://www.tiktok.com/"};
    std::string locale;  // Empty: the environment's.
    NetworkMode network = NetworkMode::Auto;
    LogLevel logLevel = LogLevel::Warning;
    bool isDeveloper = false;
};

// Adds the game's options to any that the program has, and parses them all.
// Yields nothing once it has answered --help or --version, and throws for a bad option.
std::optional<Options> ParseOptions(CLI::App& program, int argc, const char* const* argv);

}  // namespace clicker
