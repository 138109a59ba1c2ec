/*
 * Keeps one score per player under two indexes, by player for updates and best first for reading.
 * Both row queries find a starting point and let RowsFrom walk down from it.
 */
#include "service/ranking.h"

namespace clicker::service {

void Ranking::KeepBest(const std::string& userId, int32_t value) {
    auto& byPlayer = scores.get<UserId>();
    const auto best = byPlayer.find(userId);
    if (best == byPlayer.end()) {
        byPlayer.insert({userId, value});
    } else if (value > best->value) {
        byPlayer.replace(best, {userId, value});
    }
}

std::vector<Row> Ranking::RowsFromTop(size_t count) const {
    return RowsFrom(scores.begin(), count);
}

std::vector<Row> Ranking::RowsFromPlayer(const std::string& userId, size_t count) const {
    // An unknown player projects to the end of the ranked index, which gives no rows.
    return RowsFrom(scores.project<0>(scores.get<UserId>().find(userId)), count);
}

std::vector<Row> Ranking::RowsFrom(Scores::const_iterator score, size_t count) const {
    std::vector<Row> rows;
    for (; score != scores.end() && rows.size() < count; ++score) {
        // Counts the scores ahead of the first one with this value: 90, 80, 80, 70 rank 1, 2, 2,
        // 4.
        const size_t betterScores = scores.lower_bound_rank(score->value);
        rows.push_back({.rank = betterScores + 1, .userId = score->userId, .value = score->value});
    }
    return rows;
}

}  // namespace clicker::service
