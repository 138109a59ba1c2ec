// One leaderboard's best scores in memory, where finding a rank takes logarithmic time however many are tied.
#pragma once

#include <boost/multi_index/composite_key.hpp>
#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ranked_index.hpp>
#include <boost/multi_index_container.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace clicker::service {

struct Row {
    // One more than the number of better scores, so equal scores share a rank.
    size_t rank;
    std::string userId;
    int32_t value;
};

class Ranking {
public:
    void KeepBest(const std::string& userId, int32_t value);

    std::vector<Row> RowsFromTop(size_t count) const;
    // The player's own row and those below it; none if the player has no score.
    std::vector<Row> RowsFromPlayer(const std::string& userId, size_t count) const;

private:
    struct Score {
        std::string userId;
        int32_t value;
    };

    using UserId = boost::multi_index::member<Score, std::string, &Score::userId>;
    using Value = boost::multi_index::member<Score, int32_t, &Score::value>;
    // Names order a tie, so that it reads the same after a restart.
    using BestFirst =
        boost::multi_index::ranked_unique<boost::multi_index::composite_key<Score, Value, UserId>,
                                          boost::multi_index::composite_key_compare<std::greater<>, std::less<>>>;
    using ByPlayer = boost::multi_index::hashed_unique<boost::multi_index::tag<UserId>, UserId>;
    using Scores = boost::multi_index_container<Score, boost::multi_index::indexed_by<BestFirst, ByPlayer>>;

    std::vector<Row> RowsFrom(Scores::const_iterator score, size_t count) const;

    Scores scores;
};

}  // namespace clicker::service
