// The whole game on a data directory of a test's own: played by the playtest program, or inside this process.
#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "playtest/player.h"
#include "support/process.h"
#include "support/temporary_directory.h"

namespace clicker {

using Words = std::vector<std::string>;

// The menu opens on the daily gifts until the first has been claimed.
inline const std::string CLOSE_GIFTS = "tap DailyPanel/CloseButton\n";

std::string Script(const std::string& name);
std::string Repeated(int times, const std::string& lines);
std::string ContentOf(const std::filesystem::path& file);
void Overwrite(const std::filesystem::path& file, const std::string& content);
// Status 1, and nothing written but one error line that matches the pattern somewhere.
void ExpectOneError(const ProcessResult& result, const std::string& pattern);

// Every component of a type in the scene, shown or not, from back to front.
template <typename T>
std::vector<T*> AllInScene(const World& world) {
    std::vector<T*> found;
    for (const auto& top : world.TopNodes()) {
        for (const SceneNode* node : top->Subtree()) {
            if (T* component = node->Get<T>()) {
                found.push_back(component);
            }
        }
    }
    return found;
}

bool IsOnTop(const Control& control);

// How one run of the playtest program differs from the usual.
struct Visit {
    std::string now = "2026-01-31T12:00:00Z";
    std::string network = "online";
    std::string locale = "en_US";
    std::string data = "data";
    Words options;
};

class Journey : public testing::Test {
protected:
    Journey();

    void Store(const PreferenceValues& values, const std::string& data = "data") const;
    PreferenceValues Stored() const;

    Words PlaytestCommand(const Visit& visit = {}) const;
    ProcessResult Try(const std::string& script, const Visit& visit = {}) const;
    // Expects the script to succeed with no warning or error, and returns what it printed.
    std::string Play(const std::string& script, const Visit& visit = {}) const;

    // Starts the game in this process, after ending any earlier one as a crash would.
    void Start();
    void Do(const std::string& script);
    World& GetWorld() { return player->GetWorld(); }
    // The warnings and errors since the last call. Any that a test leaves untaken fail it.
    Words TakeComplaints();
    void TearDown() override;

    const TemporaryDirectory directory;
    Options options;
    PlayerSettings settings;

private:
    std::mutex complaintsMutex;  // The built-in service logs from its own threads.
    Words complaints;

protected:
    const Log log;
    std::optional<Player> player;
};

}  // namespace clicker
