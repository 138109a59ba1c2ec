// boss-clicker: opens the window and runs the game in real time.
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <future>
#include <thread>

#include "app/game.h"
#include "app/program.h"
#include "desktop/mixer_audio.h"
#include "desktop/system_clock.h"
#include "desktop/window.h"

namespace clicker {
namespace {

// About 60 frames a second; a minimised window is looked after only ten times a second.
constexpr std::chrono::microseconds FRAME_PERIOD{16'667};
constexpr std::chrono::milliseconds MINIMISED_PERIOD{100};

// Set inside a signal handler, where little more than a lock-free atomic may be touched, and read
// once in each turn of the frame loop.
std::atomic<bool> isQuitSignalled = false;

void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int /*signal*/) { isQuitSignalled = true; });
    }
}

void RunFrames(Game& game, Window& window) {
    World& world = game.GetWorld();
    auto nextFrame = std::chrono::steady_clock::now();
    do {
        std::this_thread::sleep_until(nextFrame);
        const std::vector<InputEvent> input = window.PollInput();
        world.SetPaused(window.IsMinimised());
        if (world.IsPaused()) {
            // RunFrame is skipped during a pause, so the web client has to be moved along from
            // here.
            game.Web().Advance();
            nextFrame += MINIMISED_PERIOD;
        } else {
            world.RunFrame(input);
            window.Show(DrawList::Of(world));
            // A frame due at 0 ms that ends at 40 ms would put the next at 16.667 ms. The line
            // below moves that to 40 ms, and the schedule goes on from there.
            nextFrame += FRAME_PERIOD;
        }
        // A late frame is not made up for by quicker ones.
        nextFrame = std::max(nextFrame, std::chrono::steady_clock::now());
    } while (!window.IsCloseRequested() && !isQuitSignalled);
}

void Play(const Options& options) {
    QuitOnSignals();
    const Log log(options.logLevel);
    const Assets assets = Assets::OfThisProgram();
    SystemClock clock;
    const std::unique_ptr<Audio> audio = OpenAudio(assets, log);
    // Opening the files and opening the window each take a while, and neither needs the other.
    auto starting = std::async(std::launch::async, [&] {
        return std::make_unique<Game>(options, Game::Surroundings{assets, log, clock, *audio}, std::random_device()());
    });
    // Stays on the main thread while the game loads on another. Should this throw, the future
    // waits for that thread in its destructor, so the references it uses remain valid.
    Window window(assets, {});
    // Also rethrows here whatever the construction of the game threw on the other thread.
    const std::unique_ptr<Game> game = starting.get();
    try {
        RunFrames(*game, window);
    } catch (const AssetError&) {
        // An asset that fails in the middle of play still ends the run, but the progress is kept
        // first.
        game->Quit();
        throw;
    }
    game->Quit();
}

}  // namespace
}  // namespace clicker

int main(int argc, char** argv) {
    return clicker::RunProgram([&] {
        CLI::App program("Pick a boss, tap for thirty seconds, grow stronger.", "boss-clicker");
        if (const auto options = clicker::ParseOptions(program, argc, argv)) {
            clicker::Play(*options);
        }
    });
}
