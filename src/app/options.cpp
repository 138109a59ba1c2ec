/*
 * Turns the command line and the environment into one set of options. Each option is registered
 * with a reference to its field, so parsing writes straight into the result. A value on the
 * command line goes before the same one in the environment. What parsing cannot settle is filled
 * in afterwards: the reward key, the trimmed service address and the default data directory.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "platform/text.h"

namespace clicker {
namespace {

// An unset variable and an empty one look the same to the callers.
std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::filesystem::path DefaultDataDirectory() {
    // A relative path is passed over, as the XDG rules ask, and so is an unset variable, because
    // an empty path is not absolute.
    if (const std::filesystem::path base = FromEnvironment("XDG_DATA_HOME"); base.is_absolute()) {
        return base / "boss-clicker";
    }
    if (const std::filesystem::path home = FromEnvironment("HOME"); !home.empty()) {
        return home / ".local/share/boss-clicker";
    }
    throw std::runtime_error("--data-dir is needed, because neither XDG_DATA_HOME nor HOME is set");
}

// "--data-dir" can also be given as BOSS_CLICKER_DATA_DIR.
CLI::Option* AlsoInEnvironment(CLI::Option* option) {
    // CLI11 keeps long names without their dashes in front, so "data-dir" becomes
    // BOSS_CLICKER_data_dir here and is put in upper case below.
    std::string name = "BOSS_CLICKER_" + ReplaceAll(option->get_lnames().front(), "-", "_");
    // The letter is taken as unsigned because toupper is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return option->envname(name);
}

template <typename Choice>
void AddChoice(CLI::App& program, const std::string& name, Choice& target, const std::string& description,
               const std::map<std::string, Choice>& choices) {
    // The choices are copied, since the callers pass temporaries that are gone before parsing. The
    // target is a reference and must still exist then. The membership check turns unknown words
    // away before at() sees them.
    const auto choose = [&target, choices](const std::string& word) { target = choices.at(word); };
    AlsoInEnvironment(program.add_option_function<std::string>(name, choose, description))
        ->check(CLI::IsMember(choices));
}

void AddOptions(CLI::App& program, Options& options) {
    const auto add = [&program](const std::string& name, auto& target, const std::string& description) {
        return AlsoInEnvironment(program.add_option(name, target, description));
    };
    // The address is not quoted back, in case it holds a secret.
    const CLI::Validator baseAddress(
        [](const std::string& url) {
            // Paths such as /reward are added to the end of the service address, and after a query
            // or a fragment they would no longer count as part of the path. An empty result means
            // that the address is accepted.
            const bool isPlain = IsWebAddress(url) && url.find_first_of("?#") == std::string::npos;
            return isPlain ? "" : "must be an http or https address without a query";
        },
        "URL");

    add("--data-dir", options.dataDirectory, "Where progress is kept [$XDG_DATA_HOME/boss-clicker]");
    add("--service-url", options.serviceUrl, "A shared service [the game runs its own]")->check(baseAddress);
    add("--reward-url", options.rewardUrl, "The reward endpoint [the service's /reward]")->check(baseAddress);
    add("--leaderboard-id", options.leaderboardId, "The leaderboard to play on")->capture_default_str();
    add("--youtube-url", options.links.youtube, "A link in the settings")->capture_default_str();
    add("--telegram-url", options.links.telegram, "A link in the settings")->capture_default_str();
    add("--tiktok-url", options.links.tiktok, "A link in the settings")->capture_default_str();
    add("--locale", options.locale, "For decimals, dates and upper case, such as ru_RU [the environment's]");
    AddChoice(program, "--network", options.network, "Whether the device counts as connected [auto]",
              {{"auto", NetworkMode::Auto}, {"online", NetworkMode::Online}, {"offline", NetworkMode::Offline}});
    AddChoice(program, "--log-level", options.logLevel, "The least that is logged [warning]",
              {{"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}});
    AlsoInEnvironment(program.add_flag("--dev", options.isDeveloper, "Adds the developer panel to the menu"));
    program.set_version_flag("--version", program.get_name() + " " BOSS_CLICKER_VERSION);
    program.footer("The key of a reward endpoint is read from BOSS_CLICKER_REWARD_KEY, and is no option.");
}

}  // namespace

std::optional<Options> ParseOptions(CLI::App& program, int argc, const char* const* argv) {
    Options options;
    // From here the program refers to the fields of this local object, so it must not parse again
    // once this function has returned.
    AddOptions(program, options);
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version arrive as exceptions too, and exit prints their text. Real mistakes are
        // not caught here and go on to the caller.
        program.exit(helpOrVersion);
        return std::nullopt;
    }
    options.rewardKey = FromEnvironment("BOSS_CLICKER_REWARD_KEY");
    // With "/reward" added, an address that ends in a slash would get two in a row.
    while (options.serviceUrl.ends_with('/')) {
        options.serviceUrl.pop_back();
    }
    // Looked up only if no directory was given, so a missing HOME does no harm to those who name
    // one.
    if (options.dataDirectory.empty()) {
        options.dataDirectory = DefaultDataDirectory();
    }
    return options;
}

}  // namespace clicker
