// boss-clicker-service: serves many players from one database, and grants them coins.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/log.h"
#include "service/grants.h"
#include "service/server.h"

namespace clicker::service {
namespace {

// Not an option, because every user of a machine can read a command line.
constexpr const char* KEY_VARIABLE = "BOSS_CLICKER_REWARD_KEY";
constexpr int DEFAULT_PORT = 8080;

// The coins stay text here, so that ParseCoins and not CLI11 decides what counts as a number.
struct GrantOptions {
    std::string database;
    std::string deviceId;
    std::string coins;
    std::string message;
};

// A variable that is set but empty counts as missing.
std::string RewardKeyFromEnvironment() {
    const char* key = std::getenv(KEY_VARIABLE);
    if (key == nullptr || *key == '\0') {
        throw std::runtime_error(fmt::format("Set {} to the key that the game sends", KEY_VARIABLE));
    }
    return key;
}

// Threads inherit the mask, so this comes before any is started.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A blocked signal stays pending instead of ending the process, until sigwait in Serve takes
    // it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

std::string UrlOf(const std::string& host, int port) {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, port);
}

// Takes a copy of the settings, to add the key to it. A missing key is reported before the server
// is made.
void Serve(ServerSettings settings, const Log& log) {
    settings.rewardKey = RewardKeyFromEnvironment();
    const sigset_t stopSignals = BlockStopSignals();
    const Server server(settings, log);
    // The server is asked for its port because a setting of 0 leaves the choice to the system.
    // Flushing shows the line at once even when the output is a pipe.
    std::cout << "Listening on " << UrlOf(settings.host, server.Port()) << std::endl;
    int received = 0;
    // A stop signal that came during the start is still pending and ends this wait immediately.
    // Returning then destroys the server.
    sigwait(&stopSignals, &received);
}

// CLI11 would read "010" as eight.
int32_t ParseCoins(const std::string& text) {
    const char* const end = text.data() + text.size();
    int32_t coins = 0;
    // Both parts must match: the end pointer refuses "12x", where reading stops early, and the
    // empty error code refuses "3000000000", which is beyond 32 bits. A negative number such as
    // "-5" passes here, and Grant turns it down.
    if (std::from_chars(text.data(), end, coins) != std::from_chars_result{end, {}}) {
        throw std::runtime_error(
            fmt::format("COINS must be a whole number, 1 to {}", std::numeric_limits<int32_t>::max()));
    }
    return coins;
}

void GrantCoins(const GrantOptions& options) {
    const int32_t coins = ParseCoins(options.coins);
    Grant(options.database, options.deviceId, coins, options.message);
    // Reached only once the grant is recorded, since Grant throws on failure.
    fmt::print("Granted {} coins to {}\n", coins, options.deviceId);
}

void Run(int argc, char** argv, const Log& log) {
    CLI::App app("The reward endpoint and the leaderboards of Boss Clicker.", "boss-clicker-service");
    app.set_version_flag("--version", "boss-clicker-service " BOSS_CLICKER_VERSION);
    // Having no command is allowed here, so that the last branch below can answer it with a
    // message of its own.
    app.require_subcommand(0, 1);

    // The default must be in place before capture_default_str, which copies the current value into
    // the help text.
    ServerSettings settings{.port = DEFAULT_PORT};
    CLI::App& serve =
        *app.add_subcommand("serve", fmt::format("Serve until stopped, with the key in {}", KEY_VARIABLE));
    serve.add_option("--db", settings.database, "The database, made if missing")->type_name("FILE")->required();
    serve.add_option("--host", settings.host, "The address to listen on")->capture_default_str();
    serve.add_option("--port", settings.port, "The port to listen on; 0 takes a free one")->capture_default_str();

    GrantOptions options;
    CLI::App& grant = *app.add_subcommand("grant", "Set coins aside for a player's next visit to the menu");
    grant.add_option("--db", options.database, "The database, made if missing")->type_name("FILE")->required();
    grant.add_option("DEVICE_ID", options.deviceId, "As shown in the game's settings")->required();
    grant.add_option("COINS", options.coins, "How many coins")->type_name("INT")->required();
    grant.add_option("--message", options.message, "A note that goes with the coins");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // Prints the help or the version. Despite its name, it does not end the process, hence the
        // return. Real parse errors are not caught here and go on to main.
        app.exit(helpOrVersion);
        return;
    }
    if (serve.parsed()) {
        Serve(settings, log);
    } else if (grant.parsed()) {
        GrantCoins(options);
    } else {
        throw std::runtime_error("Give a command, serve or grant; --help describes them");
    }
}

}  // namespace
}  // namespace clicker::service

// Turns an exception from either command into one logged line and a failing exit status.
int main(int argc, char** argv) {
    // A write beyond a limit on file size should fail like one to a full disk, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const clicker::Log log(clicker::LogLevel::Warning);
    try {
        clicker::service::Run(argc, argv, log);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log.Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
