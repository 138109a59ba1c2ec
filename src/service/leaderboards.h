// Every leaderboard: stored in the database, ranked in memory, and safe to use from several threads.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "service/ranking.h"

namespace clicker::service {

class Database;

class Leaderboards {
public:
    // Reads the scores once, so nothing else may write them from then on.
    explicit Leaderboards(Database& database);

    // Returns once the player's best score is durable. A leaderboard begins with its first score.
    void Submit(const std::string& leaderboardId, const std::string& userId, int32_t value);

    std::vector<Row> RowsFromTop(const std::string& leaderboardId, size_t count) const;
    std::vector<Row> RowsFromPlayer(const std::string& leaderboardId, const std::string& userId, size_t count) const;

private:
    const Ranking& RankingOf(const std::string& leaderboardId) const;

    Database& database;
    mutable std::mutex mutex;
    std::map<std::string, Ranking> rankings;
    const Ranking unplayed{};
};

}  // namespace clicker::service
