// boss-clicker-playtest: plays the game from a script.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "app/program.h"
#include "desktop/system_clock.h"
#include "playtest/script.h"

namespace clicker {
namespace {

constexpr int MAX_WINDOW_PIXELS = 8192;

Instant ParseInstant(const std::string& text) {
    std::tm fields{};
    // strptime returns where it stopped, or null if the text did not match. Requiring the end of
    // the string there also refuses a valid time with something after it.
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
    if (end == nullptr || *end != '\0') {
        throw std::runtime_error("--now: " + text + " is not a time like 2026-01-31T12:00:00Z");
    }
    // timegm reads the fields as UTC, as the Z demands; mktime would apply the local time zone.
    return Instant{std::chrono::seconds{timegm(&fields)}};
}

void Run(int argc, char** argv) {
    PlayerSettings settings{.now = SystemClock().Now()};
    std::string scriptFile;
    // The option parser fills this pair from text such as 720x1280. It starts from the default
    // size, which therefore survives when the option is absent.
    std::array size{settings.size.width, settings.size.height};

    CLI::App program("Plays Boss Clicker from a script.", "boss-clicker-playtest");
    program.add_option("SCRIPT", scriptFile, "The script, or - for standard input")->required();
    program.add_option_function<std::string>(
        "--now", [&settings](const std::string& text) { settings.now = ParseInstant(text); },
        "The time at the start, such as 2026-01-31T12:00:00Z [the present]");
    program.add_option("--seed", settings.seed, "For the game's random numbers")->capture_default_str();
    program.add_flag("--window", settings.hasWindow, "Plays in a real window, with every frame drawn");
    program.add_option("--size", size, "Of the window and of screenshots [540x960]")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(1, MAX_WINDOW_PIXELS));
    const std::optional<Options> options = ParseOptions(program, argc, argv);
    // Without options there is nothing to play, and the program ends normally.
    if (!options) {
        return;
    }
    settings.size = {size[0], size[1]};

    std::ifstream file;
    if (scriptFile != "-") {
        file.open(scriptFile);
        // On Linux a directory can be opened for reading, so the stream alone would not reveal the
        // mistake.
        if (!file || std::filesystem::is_directory(scriptFile)) {
            throw std::runtime_error("Cannot read the script " + scriptFile);
        }
    }
    const Log log(options->logLevel);
    Player player(*options, settings, log);
    RunScript(player, scriptFile == "-" ? std::cin : file, std::cout);
    // Reached only when the script ran to its end; an exception from it goes straight to
    // RunProgram.
    player.Quit();
}

}  // namespace
}  // namespace clicker

int main(int argc, char** argv) {
    return clicker::RunProgram([&] { clicker::Run(argc, argv); });
}
