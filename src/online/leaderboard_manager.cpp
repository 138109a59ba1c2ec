/*
 * Runs two loops against the games service. ReportLoop starts with the component and sends the
 * strength when it differs from the last one sent. RefreshLoop lives while the panel is shown and
 * asks for the top rows and the player's own row. The answers come back through callbacks, which
 * pass each page to the method that writes it into the labels.
 */
#include "online/leaderboard_manager.h"

#include "platform/text.h"
#include "platform/world.h"

namespace clicker {
namespace {

constexpr float REPORT_INTERVAL_SECONDS = 5;
constexpr float REFRESH_INTERVAL_SECONDS = 10;

std::string RowText(const ScoreRow& row) {
    return fmt::format("{}. {} - {}", row.rank, row.userId, WithThousands(row.value));
}

// Lets the callers ignore labels that were never assigned.
void Write(const Ref<TextLabel>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

}  // namespace

void LeaderboardManager::OnCreated() {
    gameManager = GetWorld().Find<GameManager>();
    if (!gameManager) {
        Logger().Warning("GameManager not found in scene.");
    }
    if (openButton) {
        openButton->onClick.Add(*this, &LeaderboardManager::ShowLeaderboard);
    }
    if (closeButton) {
        closeButton->onClick.Add(*this, &LeaderboardManager::HideLeaderboard);
    }
    HideLeaderboard();
    Device().games.EnableDebugLog();
    // Has to precede the sign-in, which Start makes later.
    Device().games.Activate();
}

void LeaderboardManager::Start() {
    // The callback captures the log and not this component, which may be gone when the status
    // arrives.
    Device().games.SignInSilently(
        [&log = Logger()](SignInStatus status) { log.Info("Sign-in status: {}", NameOf(status)); });
    StartRoutine(ReportLoop());
}

void LeaderboardManager::ShowLeaderboard() {
    if (!leaderboardPanel) {
        return;
    }
    // Must come before the routine starts: its first step runs at once and would end the loop if
    // the panel were still inactive.
    leaderboardPanel->SetActive(true);
    // A second press while the panel is open must not start a second loop.
    if (!_refreshCoroutine) {
        _refreshCoroutine = StartRoutine(RefreshLoop());
    }
}

void LeaderboardManager::HideLeaderboard() {
    if (leaderboardPanel) {
        leaderboardPanel->SetActive(false);
        // Also clears the handle, without which the next ShowLeaderboard would start no loop.
        StopRoutine(_refreshCoroutine);
    }
}

Routine LeaderboardManager::ReportLoop() {
    while (true) {
        // Changes between two passes merge: a strength that goes from 10 to 12 to 15 is sent once,
        // as 15. While signed out nothing is marked as sent, so the current strength goes out on a
        // pass after the sign-in.
        if (Device().games.IsSignedIn() && gameManager && gameManager->playerStrength != _lastReportedStrength) {
            ReportStrength();
        }
        co_await GameSeconds{REPORT_INTERVAL_SECONDS};
    }
}

// Needs a gameManager, which ReportLoop has checked.
void LeaderboardManager::ReportStrength() {
    // It counts as sent from here on, whatever the service answers.
    const int32_t strength = _lastReportedStrength = gameManager->playerStrength;
    Device().games.ReportScore(strength, leaderboardID, [&log = Logger(), strength](bool succeeded) {
        log.Info("Reported strength {}: {}", strength, TrueOrFalse(succeeded));
    });
}

Routine LeaderboardManager::RefreshLoop() {
    while (leaderboardPanel && leaderboardPanel->IsActiveInHierarchy()) {
        LoadTopScores();
        if (Device().games.IsSignedIn()) {
            LoadPlayerRank();
        } else {
            Write(playerRankText, "No Authorization GamesService...");
        }
        co_await GameSeconds{REFRESH_INTERVAL_SECONDS};
    }
}

void LeaderboardManager::LoadTopScores() {
    LoadScores(LeaderboardStart::Top, static_cast<int>(topPlayersText.size()), &LeaderboardManager::ShowTopScores);
}

void LeaderboardManager::LoadPlayerRank() {
    // One row centred on the player is the player's own, so ShowPlayerRank reads just the front
    // row.
    LoadScores(LeaderboardStart::PlayerCentered, 1, &LeaderboardManager::ShowPlayerRank);
}

void LeaderboardManager::LoadScores(LeaderboardStart start, int rowCount,
                                    void (LeaderboardManager::*show)(const ScorePage&)) {
    const ScoreQuery query{leaderboardID, start, rowCount, LeaderboardCollection::Public, LeaderboardTimeSpan::AllTime};
    Device().games.LoadScores(query, [self = Ref<LeaderboardManager>(this), show](const ScorePage& page) {
        // An answer that arrives after this component is gone is dropped.
        if (self) {
            std::invoke(show, *self, page);
        }
    });
}

void LeaderboardManager::ShowTopScores(const ScorePage& page) {
    // A failed load leaves the earlier rows standing, whereas ShowPlayerRank replaces its text
    // with "No data".
    if (!page.isValid) {
        Logger().Error("Failed to load top scores");
        return;
    }
    // Goes by labels, not rows, so that no old text remains: with three labels and two rows, the
    // third reads "3. -".
    for (size_t i = 0; i < topPlayersText.size(); ++i) {
        Write(topPlayersText[i], i < page.rows.size() ? RowText(page.rows[i]) : fmt::format("{}. -", i + 1));
    }
}

void LeaderboardManager::ShowPlayerRank(const ScorePage& page) {
    Write(playerRankText, page.isValid && !page.rows.empty() ? RowText(page.rows.front()) : "No data");
}

}  // namespace clicker
