/*
 * Answers queries from memory and writes each submission to the database as well. The constructor
 * fills the rankings from the stored scores, and from then on only Submit changes them. The
 * database's lock and this class's mutex are never held together, so a slow write does not keep
 * readers waiting.
 */
#include "service/leaderboards.h"

#include "service/database.h"

namespace clicker::service {

Leaderboards::Leaderboards(Database& database) : database(database) {
    const auto access = database.Lock();
    auto score = access.Prepare("SELECT leaderboard_id, user_id, value FROM scores");
    while (score.executeStep()) {
        rankings[score.getColumn(0).getString()].KeepBest(score.getColumn(1).getString(), score.getColumn(2).getInt());
    }
}

void Leaderboards::Submit(const std::string& leaderboardId, const std::string& userId, int32_t value) {
    // The disk comes first, so a failed write never shows in a ranking. Both keep the greater value, so they agree
    // in whatever order two submissions reach them.
    database.Lock().Change(
        "INSERT INTO scores VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET value = excluded.value WHERE excluded.value > value",
        leaderboardId, userId, value);
    const std::scoped_lock lock(mutex);
    rankings[leaderboardId].KeepBest(userId, value);
}

std::vector<Row> Leaderboards::RowsFromTop(const std::string& leaderboardId, size_t count) const {
    const std::scoped_lock lock(mutex);
    return RankingOf(leaderboardId).RowsFromTop(count);
}

std::vector<Row> Leaderboards::RowsFromPlayer(const std::string& leaderboardId, const std::string& userId,
                                              size_t count) const {
    const std::scoped_lock lock(mutex);
    return RankingOf(leaderboardId).RowsFromPlayer(userId, count);
}

// Callers must hold the mutex for as long as they use the result, which may refer into the map. An
// unknown leaderboard gets the shared empty ranking, so asking about one adds no entry.
const Ranking& Leaderboards::RankingOf(const std::string& leaderboardId) const {
    const auto found = rankings.find(leaderboardId);
    return found == rankings.end() ? unplayed : found->second;
}

}  // namespace clicker::service
