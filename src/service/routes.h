// What each route of the service accepts and answers.
#pragma once

#include <string>
#include <vector>

#include "service/leaderboards.h"
#include "service/router.h"

namespace clicker::service {

class Database;

class Routes {
public:
    // Adds the routes to the router, which must answer nothing once this is gone.
    Routes(Router& router, Database& database, std::string rewardKey);

private:
    using Request = httplib::Request;
    using Response = httplib::Response;

    void GetReward(const Request& request, Response& response);
    void PostPlayer(const Request& request, Response& response);
    void GetOwnPlayer(const Request& request, Response& response);
    void PutScore(const Request& request, Response& response);
    void GetScores(const Request& request, Response& response);

    std::string SignedInUserId(const Request& request);
    std::vector<Row> RequestedRows(const Request& request);

    Database& database;
    Leaderboards leaderboards;
    std::string rewardKey;
};

}  // namespace clicker::service
