// The game and the playtest driver as programs: how they start, refuse and stop.
#include <thread>

#include "journey.h"

namespace clicker {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

class Programs : public Journey {
protected:
    // SDL's dummy drivers let the programs open a window and play sound on a machine that has
    // neither screen nor sound device. Child processes inherit both settings.
    Programs() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Gives each value as a word of its own, where PlaytestCommand joins them with an equals sign,
    // so both spellings get used. No time is passed.
    Words GameCommand(const std::string& program = GAME_PROGRAM) const {
        return {program, "--data-dir", options.dataDirectory, "--network", "online"};
    }

    // Starts the real game, and returns once it has locked its data directory and listens for signals.
    void Launch(const std::string& program = GAME_PROGRAM) {
        const fs::path sign = options.dataDirectory / "service.db";
        // A file left by an earlier launch would end the wait at once, before the new game is
        // ready.
        fs::remove(sign);
        game.emplace(GameCommand(program));
        // Waits up to 3000 times 10 ms, which is 30 seconds, and then returns even without the
        // file, leaving it to the checks that follow to fail.
        for (int tries = 0; tries < 3000 && !exists(sign); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
    }

    void ExpectCleanQuit(int signal) {
        game->Signal(signal);
        const ProcessResult result = game->Wait();
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output + result.errors, "");
        // The copy first, since loading the store refreshes it.
        const fs::path copy = options.dataDirectory / "preferences.db.last-good";
        EXPECT_TRUE(SqliteStorage(copy, log).Load().contains("LastExitTime"));
        EXPECT_TRUE(Stored().contains("LastExitTime"));
    }

    std::optional<Process> game;
};

TEST_F(Programs, TheGameSavesAndQuitsOnASignal) {
    // The three rounds share one data directory, so each new launch also shows that the last game
    // let go of it.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Store({});
        Launch();
        ExpectCleanQuit(signal);
    }
}

TEST_F(Programs, ASecondCopyIsRefusedUntilTheFirstIsGone) {
    Launch();
    ExpectOneError(RunProcess(GameCommand()), "Another copy of the game is already running");
    game.reset();
    // The playtest program opens the same data directory, so its success shows that the refusal
    // ends with the first copy.
    Play("expect-scene MainMenu");
}

TEST_F(Programs, WithoutADisplayTheGameSaysSo) {
    // The dummy driver set by the fixture has to go as well, or SDL would open its window without
    // a display.
    const ProcessSettings noDisplay{.environment = {{"SDL_VIDEODRIVER", {}}, {"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}}};
    ExpectOneError(RunProcess(GameCommand(), noDisplay), "Cannot open a display");
}

TEST_F(Programs, WithoutASoundDeviceTheGamePlaysSilently) {
    // Replaces the fixture's dummy driver with a name that SDL does not know. ExpectCleanQuit also
    // wants no output, so the game may not even warn about it.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Launch();
    ExpectCleanQuit(SIGTERM);
}

TEST_F(Programs, ABadOptionIsNamedInOneLine) {
    // A plain file, so that the data directory file/data asked for below cannot be created inside
    // it.
    Overwrite(directory / "file", "");
    for (const auto& [option, named] : std::vector<std::pair<std::string, std::string>>{
             {"--fullscreen", "--fullscreen"},
             {"--log-level=loud", "--log-level"},
             {"--service-url=ftp://127.0.0.1", "--service-url"},
             {"--reward-url=http://127.0.0.1/reward?key=1", "--reward-url"},
             {"--locale", "--locale"},
             {"--data-dir=" + (directory / "file/data").string(), "file/data"},
         }) {
        // Most of these commands name no data directory. Should one be accepted by mistake, the
        // game would then write here and not into the developer's own save.
        const ProcessSettings safe{.environment = {{"XDG_DATA_HOME", directory.Path()}}};
        // The option goes last, so that a bare --locale finds no word after it to take as its
        // value.
        ExpectOneError(RunProcess({PLAYTEST_PROGRAM, "--network=offline", "-", option}, safe), named);
    }
    ExpectOneError(RunProcess({GAME_PROGRAM, "--network=sometimes"}), "--network");
    ExpectOneError(Try("", {.now = "yesterday"}), "--now");
    ExpectOneError(Try("", {.options = {"--size=0x0"}}), "--size");
    ExpectOneError(RunProcess({PLAYTEST_PROGRAM, "--network=offline", directory / "absent.play"}), "absent.play");
}

TEST_F(Programs, HelpAndVersionAnswerWithoutStartingTheGame) {
    for (const auto& [option, answer] : {std::pair{"--help", "--data-dir"}, {"--version", BOSS_CLICKER_VERSION}}) {
        Words command = GameCommand();
        command.emplace_back(option);
        const ProcessResult result = RunProcess(command);
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.output, HasSubstr(answer));
    }
    // The command names a data directory, and its absence shows that the answer came before
    // anything was set up there.
    EXPECT_FALSE(exists(options.dataDirectory));
}

TEST_F(Programs, OptionsComeFromTheEnvironmentUnlessTheCommandLineHasThem) {
    // Sets the network in both places, and the locale and developer mode in the environment only.
    // The comma in 30,0 shows that the German locale was taken, and the empty error output that
    // online from the command line won, since a game started offline warns that it has no
    // connection.
    ProcessSettings run{.environment = {{"XDG_DATA_HOME", directory.Path()},
                                        {"BOSS_CLICKER_NETWORK", "offline"},
                                        {"BOSS_CLICKER_LOCALE", "de_DE"},
                                        {"BOSS_CLICKER_DEV", "1"}},
                        .input = "expect-shown DeveloperButton\n" + CLOSE_GIFTS +
                                 "tap PlayButton\ntap \"BossPanel (1)\"\nexpect TimerText 30,0"};
    const Words command{PLAYTEST_PROGRAM, "--network=online", "-"};
    EXPECT_EQ(RunProcess(command, run).errors, "");
    // With no data directory given, the save goes to boss-clicker under XDG_DATA_HOME.
    EXPECT_TRUE(exists(directory / "boss-clicker/preferences.db"));

    run.environment["BOSS_CLICKER_DATA_DIR"] = options.dataDirectory;
    // Developer mode is off with the value 0, not only when the variable is absent, so the script
    // already fails at its first line.
    run.environment["BOSS_CLICKER_DEV"] = "0";
    ExpectOneError(RunProcess(command, run), "has no DeveloperButton");
    EXPECT_TRUE(exists(options.dataDirectory));

    // Must stay the last case, as the bad value would stop every later run with this environment.
    // The error names the option, though the value came from a variable.
    run.environment["BOSS_CLICKER_LOG_LEVEL"] = "loud";
    ExpectOneError(RunProcess(command, run), "--log-level");
}

TEST_F(Programs, ADataDirectoryThatLooksLikeAUriKeepsProgress) {
    // SQLite can take a name that begins with file: for a URI and not a path. The name has to stay
    // relative to keep that beginning, so env -C first moves into the test's directory.
    const Words command{"env", "-C", directory.Path(), PLAYTEST_PROGRAM, "--data-dir=file:x", "--network=online", "-"};
    // The first run claims a gift of 5 coins, and the second must find them in the save.
    for (const char* script : {"tap DayButton0", "expect CoinsText 5"}) {
        const ProcessResult result = RunProcess(command, {.input = script});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.errors, "");
    }
    EXPECT_TRUE(exists(directory / "file:x/preferences.db"));
}

TEST_F(Programs, AMalformedLocaleInTheEnvironmentCountsAsC) {
    const Words command{PLAYTEST_PROGRAM, "--data-dir", options.dataDirectory, "--network=online", "-"};
    // An overlong language, a path, and a German name with 200 letters too many. The point in 30.0
    // shows that the last is not read as German, which would give 30,0.
    for (const std::string& name : Words{"abcdefghijkl", "/usr/lib/locale/C.utf8", "de_DE_" + Repeated(200, "x")}) {
        SCOPED_TRACE(name);
        // LC_ALL and LC_MESSAGES would take precedence over LANG, so they must not keep the values
        // of the machine that runs the test.
        const ProcessResult result = RunProcess(
            command, {.environment = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", name}},
                      .input = CLOSE_GIFTS + "tap PlayButton\ntap \"BossPanel (1)\"\nexpect TimerText 30.0"});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.errors, "");
    }
}

TEST_F(Programs, AMissingOrMalformedAssetIsNamedInOneLine) {
    const fs::path assets = directory / "assets";
    // The programs are copied next to assets of their own, so that the test can spoil files
    // without touching those of the build.
    fs::copy(fs::canonical(Assets::OfThisProgram().PathOf("")), assets, fs::copy_options::recursive);
    Words command = PlaytestCommand({.options = {"--window", "--size=180x320"}});
    command.front() = directory / "playtest";
    fs::copy(PLAYTEST_PROGRAM, command.front());
    fs::copy(GAME_PROGRAM, directory / "game");

    for (const std::string name : {"translations/ru.json", "video/fart.webp", "pictures/backdrops/menu.svg",
                                   "pictures/backdrops/world1.svg", "sounds/click.wav", "music/01.ogg"}) {
        const std::string whole = ContentOf(assets / name);
        fs::remove(assets / name);
        // The game is tried with the file missing, and the playtest program below with only its
        // first 30 bytes. That script goes on into a battle, to reach assets that are not needed
        // before it.
        ExpectOneError(RunProcess(GameCommand(directory / "game")), name);
        Overwrite(assets / name, whole.substr(0, 30));
        ExpectOneError(RunProcess(command, {.input = CLOSE_GIFTS + "tap PlayButton\ntap \"BossPanel (1)\""}), name);
        // The whole file is put back, or the next round would stop at this name and not at its
        // own.
        Overwrite(assets / name, whole);
    }
}

TEST_F(Programs, AnInstalledGameFindsItsAssets) {
    const fs::path prefix = directory / "prefix";
    // CMake puts DESTDIR in front of the prefix, so a value from outside would send the installed
    // files elsewhere.
    const ProcessResult installed = RunProcess({CMAKE_PROGRAM, "--install", BUILD_DIRECTORY, "--prefix", prefix},
                                               {.environment = {{"DESTDIR", {}}}});
    ASSERT_EQ(installed.status, 0) << installed.errors;
    EXPECT_TRUE(exists(prefix / "share/applications/boss-clicker.desktop"));
    EXPECT_TRUE(exists(prefix / "share/icons/hicolor/scalable/apps/boss-clicker.svg"));
    Launch(prefix / "bin/boss-clicker");
    ExpectCleanQuit(SIGTERM);
}

TEST_F(Programs, AFailingScriptLineNamesItselfAndWhatItFound) {
    for (const auto& [line, found] : std::vector<std::pair<std::string, std::string>>{
             {"dance", "no such command"},
             {"tap", "takes 1 words"},
             {"tap Nothing", "MainMenu has no Nothing"},
             {"tap BuyEnergy10Button", "is hidden"},
             {"expect CoinsText 1", "found \"0\""},
             {"expect CoinsText \"0", "quote is not closed"},
             {"expect-shown ShopPanel", "it is hidden"},
             {"expect-hidden PlayButton", "it is shown"},
             {"expect-scene BossBattle", "the scene is MainMenu"},
             {"wait nan", "not a fitting number"},
             {"slide PlayButton 1", "not a slider"},
             {"type BEANS", "no text input"},
             {"network maybe", "online or offline"},
             {"screenshot /dev/null/picture.png", "Cannot write"},
         }) {
        // The tested line is the third, after a comment and an empty line, so the number shows
        // that both are counted. The print that follows would write a coin count if the script
        // went on after the failure, and ExpectOneError accepts no output.
        ExpectOneError(Try("# A comment.\n\n" + line + "\nprint CoinsText"),
                       fmt::format("line 3: {}: .*{}", line, found));
    }
}

}  // namespace
}  // namespace clicker
