/*
 * Turns each script line into a call on the player. A line is split into words, and the first word
 * picks a table entry holding an argument count and a handler. The count is checked before the
 * handler runs, so handlers index the shared argument list without checks of their own. Splitting,
 * lookup and handlers report failure by throwing, and the loop over the lines adds the position.
 */
#include "playtest/script.h"

#include <charconv>
#include <iostream>

namespace clicker {
namespace {

// Keeps every span well inside what the clock can count.
constexpr double MAX_NUMBER = 1e9;

using Words = std::vector<std::string>;

// A # starts a comment only where a word would begin: a#b is one word, and "#1" in quotes is kept.
// Quotes have no escape, and "" gives an empty word.
Words SplitWords(std::string_view line) {
    constexpr std::string_view BLANKS = " \t\r";
    Words words;
    size_t start = 0;
    while ((start = line.find_first_not_of(BLANKS, start)) != std::string_view::npos && line[start] != '#') {
        const bool isQuoted = line[start] == '"';
        // The increment steps past the opening quote. An unquoted word may run to the end of the
        // line, so its end is clamped, which leaves npos to mean a missing closing quote.
        const size_t end =
            isQuoted ? line.find('"', ++start) : std::min(line.find_first_of(BLANKS, start), line.size());
        if (end == std::string_view::npos) {
            throw std::runtime_error("a quote is not closed");
        }
        words.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

void Require(bool holds, const std::string& found) {
    if (!holds) {
        throw std::runtime_error(found);
    }
}

double NumberOf(const std::string& word, double least = 0) {
    double number = 0;
    const char* end = word.data() + word.size();
    // The whole word must be consumed: 1.5 passes, while 1.5s stops at the s and is refused.
    const bool isNumber = std::from_chars(word.data(), end, number) == std::from_chars_result{end, {}};
    // NaN fails both comparisons, so it is refused along with infinity.
    Require(isNumber && number >= least && number <= MAX_NUMBER, word + " is not a fitting number");
    return number;
}

class Interpreter {
public:
    Interpreter(Player& player, std::ostream& output) : player(player), output(output) {}

    // The line must hold at least one word; RunScript skips blank and comment lines.
    void Run(const Words& line) {
        const auto command = COMMANDS.find(line.front());
        Require(command != COMMANDS.end(), "there is no such command");
        const auto [argumentCount, run] = command->second;
        Require(line.size() == argumentCount + 1, fmt::format("it takes {} words after its name", argumentCount));
        arguments.assign(line.begin() + 1, line.end());
        (this->*run)();
    }

private:
    struct Command {
        size_t argumentCount;
        void (Interpreter::*run)();
    };
    static const std::map<std::string, Command> COMMANDS;

    void Wait() { player.Wait(NumberOf(arguments[0])); }
    void Settle() { player.Settle(); }
    void Pause() { player.Pause(NumberOf(arguments[0])); }
    void Tap() { player.Tap(arguments[0]); }
    void Slide() { player.Slide(arguments[0], static_cast<float>(NumberOf(arguments[1], -MAX_NUMBER))); }
    void Type() { player.Type(arguments[0]); }
    void Print() { output << player.TextOf(arguments[0]) << std::endl; }
    void Screenshot() { player.Screenshot(arguments[0]); }
    // Ends the process at once, without running destructors or flushing streams. Printed text
    // survives because Print flushes after each line.
    void Kill() { std::_Exit(EXIT_SUCCESS); }

    void Network() {
        Require(arguments[0] == "online" || arguments[0] == "offline", "it takes online or offline");
        player.SetOnline(arguments[0] == "online");
    }

    void Expect() {
        const std::string text = player.TextOf(arguments[0]);
        Require(text == arguments[1], "found \"" + text + "\"");
    }

    void ExpectShown() { Require(player.IsShown(arguments[0]), "it is hidden"); }
    void ExpectHidden() { Require(!player.IsShown(arguments[0]), "it is shown"); }

    void ExpectScene() {
        const std::string& scene = player.GetWorld().SceneName();
        Require(scene == arguments[0], "the scene is " + scene);
    }

    Player& player;
    std::ostream& output;
    Words arguments;
};

const std::map<std::string, Interpreter::Command> Interpreter::COMMANDS{
    {"wait", {1, &Interpreter::Wait}},
    {"settle", {0, &Interpreter::Settle}},
    {"pause", {1, &Interpreter::Pause}},
    {"tap", {1, &Interpreter::Tap}},
    {"slide", {2, &Interpreter::Slide}},
    {"type", {1, &Interpreter::Type}},
    {"network", {1, &Interpreter::Network}},
    {"print", {1, &Interpreter::Print}},
    {"expect", {2, &Interpreter::Expect}},
    {"expect-shown", {1, &Interpreter::ExpectShown}},
    {"expect-hidden", {1, &Interpreter::ExpectHidden}},
    {"expect-scene", {1, &Interpreter::ExpectScene}},
    {"screenshot", {1, &Interpreter::Screenshot}},
    {"kill", {0, &Interpreter::Kill}},
};

}  // namespace

void RunScript(Player& player, std::istream& script, std::ostream& output) {
    Interpreter interpreter(player, output);
    // Blank and comment lines count too, so the number matches what an editor shows.
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            if (const Words words = SplitWords(line); !words.empty()) {
                interpreter.Run(words);
            }
        } catch (const std::runtime_error& failure) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
}

}  // namespace clicker
