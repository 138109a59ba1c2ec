// Measures the game against the bare program, turn and turn about, in real windows. Run it through bench.sh.
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "app/program.h"
#include "desktop/system_clock.h"
#include "playtest/player.h"
#include "support/process.h"
#include "support/temporary_directory.h"

namespace clicker {
namespace {

using namespace std::chrono_literals;

// Odd, so that Median finds a true middle sample.
constexpr int ROUNDS = 9;
constexpr int WARM_UP_FRAMES = 120;
constexpr int MEASURED_FRAMES = 600;
// One frame in six is a tap, which makes 100 taps in the 600 measured frames.
constexpr int FRAMES_PER_TAP = 6;
constexpr int FURTHER_BATTLES = 1000;
constexpr auto RESTING_TIME = 5s;

// The frame probe prints times of this same clock, so a time taken here can be subtracted from one
// that another process printed.
double Now() {
    return Seconds{std::chrono::steady_clock::now().time_since_epoch()}.count();
}

template <typename Work>
double SecondsOf(const Work& work) {
    const double start = Now();
    work();
    return Now() - start;
}

// Sorts its own copy. Nine samples give the one at index 4; an even number would give the upper of
// the middle two. There must be at least one sample.
double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// A ratio above the limit is only marked in the output; the run goes on and its exit status stays
// the same.
void Report(std::string_view what, double game, double bare, std::string_view unit, double limit) {
    fmt::print("  {:<44}{:>7.3f} times (at most {})   {:.2f} against {:.2f} {}{}\n", what, game / bare, limit, game,
               bare, unit, game / bare > limit ? "   MISSED" : "");
    std::fflush(stdout);
}

// The data directory of a player who has opened every boss, and whose daily gifts do not pop up.
class Veteran : public TemporaryDirectory {
public:
    explicit Veteran(int64_t strength) {
        const Log log(LogLevel::Error);
        const std::string tomorrow = IcuCulture("").FormatDateTime(SystemClock().LocalNow() + 24h);
        // The storage is a temporary, gone at the end of this statement, before any game is
        // started on the directory.
        SqliteStorage(*this / "preferences.db", log)
            .Write({{"PlayerStrength", strength},
                    {"PlayerEnergy", 1'000'000},
                    {"FartAttackCount", 1'000'000},
                    {"UnlockedBosses", BOSS_COUNT},
                    {"CurrentDay", 1},
                    {"NextRewardTime", tomorrow}});
    }
};

// A program with the frame probe in it.
class Probed : public Process {
public:
    static Probed Bare() { return Probed({BARE_PROGRAM, Assets::OfThisProgram().PathOf(""), GAME_FONT}); }
    static Probed RealGame(const TemporaryDirectory& data) {
        return Probed({GAME_PROGRAM, "--network", "online", "--data-dir", data.Path()});
    }

    // When the last of so many more frames was presented.
    double AfterFrames(int count) {
        // Blocks on one line of output for each frame, and counts on from the last call. The count
        // must be at least 1, since an empty line is no number. A program that ends too early
        // makes value() throw.
        std::string line;
        while (count-- > 0) {
            line = ReadLine().value();
        }
        return std::stod(line);
    }

private:
    // The dynamic linker searches a preloaded library first, so the program's calls to
    // SDL_RenderPresent reach the probe, which passes them on to SDL.
    explicit Probed(std::vector<std::string> command)
        : Process(std::move(command), {.environment = {{"LD_PRELOAD", FRAME_PROBE}}}) {}
};

// VmHWM is the kernel's high-water mark of resident memory, in kibibytes: 204800 there gives 200
// here. The process must still be running, or there is no status to read and the result is 0.
double PeakMebibytes(const Process& process) {
    std::ifstream status(fmt::format("/proc/{}/status", process.Id()));
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

double BareFrameMilliseconds() {
    Probed bare = Probed::Bare();
    // Frame 120 starts the clock and frame 720 stops it, so exactly 600 frame periods lie between.
    const double start = bare.AfterFrames(WARM_UP_FRAMES);
    return (bare.AfterFrames(MEASURED_FRAMES) - start) * 1000 / MEASURED_FRAMES;
}

// The three kinds of start take turns within a round, so that a busy spell of the machine touches
// all of them alike.
void MeasureStart() {
    const auto millisecondsToFirstFrame = [](const auto& start) {
        const double began = Now();
        // The clock is read before the process is launched, so loading the program counts too. The
        // probed program is a temporary that does not outlast this line.
        return (start().AfterFrames(1) - began) * 1000;
    };
    const Veteran veteran(100);
    std::vector<double> bare;
    std::vector<double> first;
    std::vector<double> later;
    for (int round = 0; round < 2 * ROUNDS + 1; ++round) {
        // A new directory in each round keeps every one of these starts a first one, while the
        // veteran's directory serves all rounds.
        const TemporaryDirectory fresh;
        bare.push_back(millisecondsToFirstFrame(Probed::Bare));
        first.push_back(millisecondsToFirstFrame([&] { return Probed::RealGame(fresh); }));
        later.push_back(millisecondsToFirstFrame([&] { return Probed::RealGame(veteran); }));
    }
    Report("start to first frame, the very first time", Median(first), Median(bare), "ms", 1.3);
    Report("start to first frame, with a save", Median(later), Median(bare), "ms", 1.3);
}

std::string CardOf(int boss) {
    return fmt::format("BossPanel ({})", boss);
}

// Taps and automatic hits at their full rate, on a boss that outlasts them: thirty numbers are in flight.
double BattleFrameMilliseconds(bool draws) {
    // The game runs inside this process here, without the probe, so the frames are timed from
    // outside as one block.
    const Veteran veteran(12'345);
    const Log log(LogLevel::Warning);
    Player player({.dataDirectory = veteran.Path(), .network = NetworkMode::Online},
                  {.now = SystemClock().Now(), .hasWindow = draws}, log);
    player.Settle();
    player.Tap("PlayButton");
    player.Tap(CardOf(10));
    const auto fight = [&player](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % FRAMES_PER_TAP == 0) {
                player.TapAt({});
            } else {
                player.RunFrame();
            }
        }
    };
    // Left out of the measurement, so that loading and the build-up of flying numbers do not weigh
    // on it.
    fight(WARM_UP_FRAMES);
    return SecondsOf([&] { fight(MEASURED_FRAMES); }) * 1000 / MEASURED_FRAMES;
}

// From the tap to the first picture of the new scene, for every scene and every boss, starting with nothing cached.
std::vector<double> SceneLoadMilliseconds() {
    const Veteran veteran(100);
    const Log log(LogLevel::Warning);
    Player player({.dataDirectory = veteran.Path(), .network = NetworkMode::Online},
                  {.now = SystemClock().Now(), .hasWindow = true}, log);
    std::vector<std::string> taps{"PlayButton", "CategoryButton1", "CategoryButton2", "CategoryButton3",
                                  "CategoryButton0"};
    // Each boss is left again before the next card is tapped, because the cards are in the list
    // and not in the battle. With 33 bosses this makes 5 + 66 + 1 = 72 loads.
    for (int boss = 1; boss <= BOSS_COUNT; ++boss) {
        taps.insert(taps.end(), {CardOf(boss), "ExitButton"});
    }
    taps.emplace_back("BackButton");

    std::vector<double> loads;
    loads.reserve(taps.size());
    for (const std::string& tap : taps) {
        loads.push_back(SecondsOf([&] { player.Tap(tap); }) * 1000);
    }
    return loads;
}

void MeasureFrames() {
    std::vector<double> bare;
    std::vector<double> drawn;
    std::vector<double> undrawn;
    std::vector<double> slowestLoads;
    for (int round = 0; round < ROUNDS; ++round) {
        bare.push_back(BareFrameMilliseconds());
        drawn.push_back(BattleFrameMilliseconds(true));
        undrawn.push_back(BattleFrameMilliseconds(false));
        // The worst load of each round is kept, and the median is then taken over the rounds, so
        // one chance hiccup does not decide the result.
        slowestLoads.push_back(std::ranges::max(SceneLoadMilliseconds()));
    }
    Report("battle frame", Median(drawn), Median(bare), "ms", 1.4);
    // Both sides are turned into microseconds for display, which leaves the ratio alone. With a
    // bare frame of 400 us, the limit of 0.05 allows 20 us.
    Report("battle frame without drawing", Median(undrawn) * 1000, Median(bare) * 1000, "us", 0.05);
    Report("slowest scene load, in bare frames", Median(slowestLoads), Median(bare), "ms", 40);
}

// Wins so many battles, boss after boss, and then prints a line.
std::string BattlesScript(int battles, double secondsEach) {
    std::string script;
    for (int battle = 0; battle < battles; ++battle) {
        // Bosses count from 1 and start over after the last: with 33 of them, battle 32 is boss 33
        // and battle 33 is boss 1 again.
        script += fmt::format("tap \"{}\"\ntap FartButton\nwait {}\ntap OkayButton\n", CardOf(battle % BOSS_COUNT + 1),
                              secondsEach);
    }
    // The printed line tells the reader of the output that all these battles are over.
    return script + "print StrengthText\n";
}

void MeasureMemory() {
    Probed bare = Probed::Bare();
    bare.AfterFrames(MEASURED_FRAMES);
    // Has to be read before the kill, because the status goes away with the process.
    const double barePeak = PeakMebibytes(bare);
    bare.Signal(SIGKILL);

    const Veteran veteran(INT32_MAX);
    // The long wait at the end keeps the playtest alive after its second line, so that its peak
    // can still be read.
    const std::string script =
        "tap PlayButton\n" + BattlesScript(BOSS_COUNT, 0.5) + BattlesScript(FURTHER_BATTLES, 0) + "wait 3600\n";
    Process game({PLAYTEST_PROGRAM, "--window", "--network", "online", "--data-dir", veteran.Path(), "-"},
                 {.input = script});
    const auto peakAtNextLine = [&game] {
        // No line means that the playtest has ended before its time, so its own error output goes
        // into the exception.
        if (!game.ReadLine()) {
            throw std::runtime_error("The playtest failed: " + game.Wait().errors);
        }
        return PeakMebibytes(game);
    };
    const double afterAllBosses = peakAtNextLine();
    Report("peak memory after all 33 bosses", afterAllBosses, barePeak, "MiB", 1.3);
    const double afterMore = peakAtNextLine();
    Report("peak memory after 1,000 battles more", afterMore, barePeak, "MiB", 1.3);
    // Close to 1 if memory does not grow with the number of battles.
    fmt::print("  {:<44}{:>7.3f} times\n", "the second of these against the first", afterMore / afterAllBosses);
}

// Processor time of all threads of the process together, so it can grow faster than the time on
// the wall.
double ProcessorSeconds(const Process& process) {
    clockid_t clock = 0;
    clock_getcpuclockid(process.Id(), &clock);
    timespec time{};
    clock_gettime(clock, &time);
    return Seconds{std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec}}.count();
}

// Starts the real game, does things to its window with xdotool, and then watches it for a while.
void Watch(std::string_view what, const std::vector<std::vector<std::string>>& actions, std::string_view limits) {
    const Veteran veteran(100);
    Probed game = Probed::RealGame(veteran);
    // The first frame shows that the window is there for xdotool to find.
    game.AfterFrames(1);
    for (const auto& action : actions) {
        std::this_thread::sleep_for(500ms);
        // The search leaves its matches on xdotool's window stack, and the action that follows in
        // the same command refers to the first of them as %1.
        std::vector<std::string> command{"xdotool", "search", "--onlyvisible", "--name", "^Boss Clicker$"};
        command.insert(command.end(), action.begin(), action.end());
        RunProcess(command);
    }
    // Lets the last action run its course, so that the measurement sees only the state that it
    // leads to.
    std::this_thread::sleep_for(1s);

    const double start = Now();
    const double busyBefore = ProcessorSeconds(game);
    std::this_thread::sleep_for(RESTING_TIME);
    const double busy = ProcessorSeconds(game) - busyBefore;
    const double end = Now();

    // The kill comes before the reading: it closes the output, which lets the loop below come to
    // an end.
    game.Signal(SIGKILL);
    int frames = 0;
    while (const auto line = game.ReadLine()) {
        // Lines from before and after the watch are in the output as well, so each frame is picked
        // by its own time.
        frames += std::stod(*line) > start && std::stod(*line) <= end ? 1 : 0;
    }
    // Half a second of processor time in 5 seconds shows as 10%. The limits are printed for the
    // reader to compare, and are not checked.
    fmt::print("  {:<44}{:>7.1f} frames a second, {:.2f}% of a core ({})\n", what, frames / (end - start),
               100 * busy / (end - start), limits);
}

void MeasureRest() {
    const std::vector<std::string> play{"mousemove", "--window", "%1", "270", "710", "click", "1"};
    const std::vector<std::string> lastBoss{"mousemove", "--window", "%1", "270", "800", "click", "1"};
    Watch("the menu, left alone", {}, "no frames, under 3%");
    Watch("the list of bosses, left alone", {play}, "no frames, under 3%");
    Watch("a battle", {play, lastBoss}, "at most 60 frames");
    Watch("a battle, minimised", {play, lastBoss, {"windowminimize"}}, "no frames, under 1%");
}

}  // namespace
}  // namespace clicker

int main() {
    return clicker::RunProgram([] {
        fmt::print("The game against the bare program:\n");
        clicker::MeasureStart();
        clicker::MeasureFrames();
        clicker::MeasureMemory();
        fmt::print("The game in real time:\n");
        clicker::MeasureRest();
    });
}
