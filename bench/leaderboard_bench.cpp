// What a leaderboard request costs with a million players against a thousand, asked of the real program over loopback.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <list>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "service/database.h"
#include "service/secrets.h"
#include "support/process.h"
#include "support/temporary_directory.h"

namespace clicker::service {
namespace {

constexpr int FEW = 1'000;
constexpr int MANY = 1'000'000;
constexpr int REQUESTS_PER_REPETITION = 500;
constexpr int REPETITIONS = 9;

// Scores are drawn from 1 up to distinctScores. With 5 of them, about 200,000 out of a million
// players share each score, which is the hard case for ranking.
struct Spread {
    const char* name;
    int distinctScores;
};

struct Query {
    const char* name;
    const char* target;
};

constexpr std::array SPREADS{Spread{"varied scores", 1'000'000'000}, Spread{"tied scores", 5}};
// The own row is found through the bearer token of the request, so the same target serves every
// player.
constexpr std::array QUERIES{Query{"own row", "/v1/leaderboards/strength/scores?start=player&count=1"},
                             Query{"top ten", "/v1/leaderboards/strength/scores?start=top&count=10"}};

// Populate stores the hash of this token and Measure sends the token itself, so both must build it
// in the same way.
std::string TokenOf(int player) {
    return fmt::format("token-{}", player);
}

// Signing up a million players one synced request at a time would take far too long.
void Populate(const std::filesystem::path& file, int players, const Spread& spread) {
    Database database(file);
    const auto access = database.Lock();
    // SQLite takes a negative size as kibibytes, so this allows the connection roughly 490 MiB of
    // pages while it fills the tables.
    access.Change("PRAGMA cache_size = -500000");
    // One transaction for all rows means one commit to sync, instead of one for each player.
    auto transaction = access.Begin();
    auto addPlayer = access.Prepare("INSERT INTO players VALUES (?, ?)");
    auto addScore = access.Prepare("INSERT INTO scores VALUES ('strength', ?, ?)");
    // A fixed seed gives the same scores in every run, so that runs can be compared.
    std::mt19937 random(1);
    std::uniform_int_distribution score(1, spread.distinctScores);
    for (int player = 0; player < players; ++player) {
        const std::string userId = fmt::format("BraveBean{:06}", player);
        SQLite::bind(addPlayer, HashOf(TokenOf(player)), userId);
        SQLite::bind(addScore, userId, score(random));
        // The player goes in before the score that names it. A statement must be reset before it
        // can be bound again for the next player.
        for (SQLite::Statement* statement : {&addPlayer, &addScore}) {
            statement->exec();
            statement->reset();
        }
    }
    // Without this, the transaction would roll back when it goes out of scope.
    transaction.commit();
}

class PopulatedService {
public:
    PopulatedService(int players, const Spread& spread) : players(players) {
        Populate(directory / "service.db", players, spread);
        // Started only when Populate has returned and closed the database. Port 0 lets the system
        // choose a free port, so several services can run side by side.
        process.emplace(
            std::vector<std::string>{SERVICE_PROGRAM, "serve", "--port=0", "--db", directory / "service.db"},
            ProcessSettings{.environment = {{"BOSS_CLICKER_REWARD_KEY", RandomKey()}}});
    }

    // Apart from construction, so that one service loads while the next is populated.
    void WaitUntilReady() {
        // Waits for the first line of output and takes the address from "http" to its end. Until
        // then url is empty, so Measure must come later.
        const std::string line = process->ReadLine().value();
        url = line.substr(line.find("http"));
    }

    // Each request is from another player, as it would be in life.
    void Measure(benchmark::State& state, const Query& query) {
        httplib::Client client(url);
        std::uniform_int_distribution player(0, players - 1);
        while (state.KeepRunning()) {
            // Drawing the player and building the token are timed too, but they cost the same
            // whatever the size of the table.
            const auto reply = client.Get(query.target, {{"Authorization", "Bearer " + TokenOf(player(random))}});
            // A failed connection gives no reply, and an error or an empty page has no rank in it.
            // Either would look like a fast answer, so it stops the run.
            if (!reply || reply->body.find("rank") == std::string::npos) {
                throw std::runtime_error("the service gave no rows");
            }
        }
    }

    int PeakMebibytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", process->Id()));
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        int kibibytes = 0;
        status >> kibibytes;
        return kibibytes / 1024;
    }

private:
    int players;
    TemporaryDirectory directory;
    // Declared after the directory and so destroyed before it, which ends the service's hold on
    // the process before the database files go.
    std::optional<Process> process;
    std::string url;
    std::mt19937 random{2};
};

// Google Benchmark reports the single repetitions and several aggregates. Only the medians pass
// through to the console, and they are kept for PrintRatios.
class MedianReporter final : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                // The function name is the registered one, without the suffixes for iterations and
                // repetitions, so it equals what NameOf gives.
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    std::map<std::string, double> medians;
};

std::string NameOf(const Query& query, const Spread& spread, int players) {
    return fmt::format("{}, {}/{}", query.name, spread.name, players);
}

void Register(PopulatedService& service, const Spread& spread, int players) {
    for (const Query& query : QUERIES) {
        // The service is held by reference and used only when the benchmarks run, so it must stay
        // at its address until then.
        const auto measure = [&service, query](benchmark::State& state) { service.Measure(state, query); };
        benchmark::RegisterBenchmark(NameOf(query, spread, players).c_str(), measure)
            ->Iterations(REQUESTS_PER_REPETITION)
            ->Repetitions(REPETITIONS)
            ->Unit(benchmark::kMicrosecond);
    }
}

void PrintRatios(const std::map<std::string, double>& medians) {
    fmt::print("\nWith {} players against {}:\n", MANY, FEW);
    for (const Spread& spread : SPREADS) {
        for (const Query& query : QUERIES) {
            // Both medians are in microseconds, so the units cancel out. A name that was never
            // reported makes at() throw.
            const double ratio = medians.at(NameOf(query, spread, MANY)) / medians.at(NameOf(query, spread, FEW));
            fmt::print("  {}, {}: {:.2f} times (at most 3)\n", query.name, spread.name, ratio);
        }
    }
}

void Run() {
    // A list never moves its elements, which keeps the references in the registered benchmarks
    // valid as more services are added.
    std::list<PopulatedService> services;
    // The large tables come first, so their services can load while the small ones are filled.
    for (const int players : {MANY, FEW}) {
        for (const Spread& spread : SPREADS) {
            Register(services.emplace_back(players, spread), spread, players);
        }
    }
    std::ranges::for_each(services, &PopulatedService::WaitUntilReady);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    PrintRatios(reporter.medians);
    // Read after the benchmarks, with the services still running, so the peak covers the requests
    // as well.
    const auto largest = std::ranges::max_element(services, {}, &PopulatedService::PeakMebibytes);
    fmt::print("  peak memory of the service: {} MiB (at most 300)\n", largest->PeakMebibytes());
}

}  // namespace
}  // namespace clicker::service

int main(int, char** argv) {
    // Interleaved repetitions spread any other load on the machine over both sides of a ratio.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Only the program's name and this one flag are handed on, so arguments from the command line
    // have no effect.
    std::array arguments{argv[0], interleave.data()};
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());
    clicker::service::Run();
    benchmark::Shutdown();
}
