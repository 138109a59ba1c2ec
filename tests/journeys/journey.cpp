/*
 * Runs the whole game for the tests in two ways: as a child process fed a script, or as a Player
 * inside the test process. Both default to the same data directory, so a save written with Store
 * reaches either one, and Stored reads back what a run has left. The constructor cleans the
 * environment before any child is started, since children inherit it. Log lines from this process
 * gather in one list behind a mutex, and TearDown fails the test if any are left.
 */
#include "journey.h"

#include <fstream>
#include <sstream>

#include "playtest/script.h"

namespace clicker {
namespace {

constexpr auto NO_LINK = "no-link";

// A developer's own settings could point the game at a real service.
void ForgetGameVariables() {
    // The names are gathered first because unsetenv changes the very array that the loop walks. An
    // entry such as BOSS_CLICKER_DEV=1 is cut at the equals sign to BOSS_CLICKER_DEV.
    Words names;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (const std::string variable = *entry; variable.starts_with("BOSS_CLICKER_")) {
            names.push_back(variable.substr(0, variable.find('=')));
        }
    }
    for (const std::string& name : names) {
        unsetenv(name.c_str());
    }
}

}  // namespace

std::string Script(const std::string& name) {
    return ContentOf(std::filesystem::path(SCRIPTS_DIRECTORY) / (name + ".play"));
}

std::string Repeated(int times, const std::string& lines) {
    std::string script;
    for (int i = 0; i < times; ++i) {
        script += lines;
    }
    return script;
}

std::string ContentOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    EXPECT_TRUE(stream.is_open()) << file;
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

void Overwrite(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

void ExpectOneError(const ProcessResult& result, const std::string& pattern) {
    EXPECT_EQ(result.status, 1) << pattern;
    EXPECT_EQ(result.output, "");
    // The regex has to match the whole text, and [^\n]* cannot cross a line end, so a second line
    // of errors fails too. The pattern goes in as a regex, where a dot matches more than a dot.
    EXPECT_THAT(result.errors, testing::MatchesRegex("\\[error\\] [^\n]*" + pattern + "[^\n]*\n"));
}

// Asks which control a tap at the centre would hit. A control covered there is not on top, even if
// its edges show.
bool IsOnTop(const Control& control) {
    return ControlAt(control.GetWorld(), Placement::Of(control.Node()).center) == &control;
}

Journey::Journey()
    : options{.dataDirectory = directory / "data",
              .links = {NO_LINK, NO_LINK, NO_LINK},
              .locale = "en_US",
              .network = NetworkMode::Online},
      settings{.now = std::chrono::sys_days{std::chrono::year{2026} / 1 / 31}, .size = {180, 320}},
      log(LogLevel::Warning, [this](LogLevel /*level*/, const std::string& line) {
          const std::scoped_lock lock(complaintsMutex);
          complaints.push_back(line);
      }) {
    ForgetGameVariables();
    setenv("TZ", "UTC", 1);
}

void Journey::TearDown() {
    // The player goes first, so that whatever it logs while ending is still counted below.
    player.reset();
    EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
}

void Journey::Store(const PreferenceValues& values, const std::string& data) const {
    create_directories(directory / data);
    // The storage is a temporary that ends with this statement, before a game opens the same file.
    SqliteStorage(directory / data / "preferences.db", log).Write(values);
}

PreferenceValues Journey::Stored() const {
    return SqliteStorage(options.dataDirectory / "preferences.db", log).Load();
}

Words Journey::PlaytestCommand(const Visit& visit) const {
    Words command{PLAYTEST_PROGRAM, "--data-dir=" + (directory / visit.data).string(), "--now=" + visit.now,
                  "--network=" + visit.network, "--locale=" + visit.locale};
    for (const char* site : {"youtube", "telegram", "tiktok"}) {
        command.push_back(fmt::format("--{}-url={}", site, NO_LINK));
    }
    command.insert(command.end(), visit.options.begin(), visit.options.end());
    // The dash comes last and makes the program read its script from standard input, where Try
    // puts it.
    command.emplace_back("-");
    return command;
}

ProcessResult Journey::Try(const std::string& script, const Visit& visit) const {
    return RunProcess(PlaytestCommand(visit), {.input = script});
}

std::string Journey::Play(const std::string& script, const Visit& visit) const {
    const ProcessResult result = Try(script, visit);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");
    return result.output;
}

void Journey::Start() {
    // emplace destroys the earlier player without calling Quit on it.
    player.emplace(options, settings, log);
}

void Journey::Do(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream printed;
    RunScript(*player, lines, printed);
}

Words Journey::TakeComplaints() {
    const std::scoped_lock lock(complaintsMutex);
    return std::exchange(complaints, {});
}

}  // namespace clicker
