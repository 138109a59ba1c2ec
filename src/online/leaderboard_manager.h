// Reports the player's strength as a score, and keeps the leaderboard panel filled while it is shown.
#pragma once

#include <vector>

#include "core/game_manager.h"
#include "platform/ui/button.h"

namespace clicker {

class LeaderboardManager final : public Component {
public:
    static constexpr auto DEFAULT_LEADERBOARD_ID = "strength";

    std::string leaderboardID = DEFAULT_LEADERBOARD_ID;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<SceneNode> leaderboardPanel;
    std::vector<Ref<TextLabel>> topPlayersText;  // As many rows are asked for as there are labels.
    Ref<TextLabel> playerRankText;

    void ShowLeaderboard();
    void HideLeaderboard();

private:
    void OnCreated() override;
    void Start() override;

    Routine ReportLoop();
    void ReportStrength();

    Routine RefreshLoop();
    void LoadTopScores();
    void LoadPlayerRank();
    void LoadScores(LeaderboardStart start, int rowCount, void (LeaderboardManager::*show)(const ScorePage&));
    void ShowTopScores(const ScorePage& page);
    void ShowPlayerRank(const ScorePage& page);

    Ref<GameManager> gameManager;
    int32_t _lastReportedStrength = -1;
    RoutineHandle _refreshCoroutine;
};

}  // namespace clicker
