// The client of the games service: one for the whole run, so a sign-in outlives scene changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"

namespace clicker {

enum class SignInStatus { Success, InternalError, Cancelled };

constexpr std::string_view NameOf(SignInStatus status) {
    if (status == SignInStatus::Success) {
        return "Success";
    }
    return status == SignInStatus::Cancelled ? "Cancelled" : "InternalError";
}

enum class LeaderboardStart { Top, PlayerCentered };
enum class LeaderboardCollection { Public };
enum class LeaderboardTimeSpan { AllTime };

struct ScoreQuery {
    std::string leaderboardId;
    LeaderboardStart start = LeaderboardStart::Top;
    int rowCount = 1;
    LeaderboardCollection collection = LeaderboardCollection::Public;
    LeaderboardTimeSpan timeSpan = LeaderboardTimeSpan::AllTime;
};

struct ScoreRow {
    int32_t rank = 0;
    std::string userId;
    int64_t value = 0;
};

struct ScorePage {
    bool isValid = false;
    std::vector<ScoreRow> rows;
};

// Each callback runs once, on the main thread, possibly after the scene that asked has been left.
class GamesService {
public:
    using SignInCallback = std::function<void(SignInStatus)>;

    virtual ~GamesService() = default;

    virtual void EnableDebugLog() = 0;
    // Comes before any sign-in. Repeating it does nothing.
    virtual void Activate() = 0;

    virtual void SignInSilently(SignInCallback onStatus) = 0;
    virtual void SignInInteractively(SignInCallback onStatus) = 0;
    virtual bool IsSignedIn() const = 0;

    virtual void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> onResult) = 0;
    virtual void LoadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> onPage) = 0;

    // The outcome of an interactive sign-in, for whatever shows it to the player.
    Event<SignInStatus> onSignInNotice;
};

}  // namespace clicker
