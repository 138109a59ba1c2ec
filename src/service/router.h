// HTTP for a JSON service: reads one request from a connection, runs its route, and words every failure as JSON.
#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/log.h"
#include "service/connection.h"

namespace clicker::service {

using Json = nlohmann::ordered_json;

enum class Status {
    Ok = 200,
    Created = 201,
    NoContent = 204,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    ContentTooLarge = 413,
    UriTooLong = 414,
    InternalError = 500,
};

// Thrown by a route to turn a request down. The client reads the reason, so it never repeats what was sent.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}

    Status status;
};

void Reply(httplib::Response& response, Status status, const Json& body);
// Whether the client of a request that is being answered is still there to take the reply.
bool IsAwaited(const httplib::Request& request);

class Router : private httplib::Server {
public:
    explicit Router(Log log);

    using Server::Get;
    using Server::Post;
    using Server::Put;

    // One request a connection, so that no idle client holds on to a thread.
    void Answer(Connection& connection);

private:
    void ReplyToException(httplib::Response& response, const std::exception_ptr& exception) const;

    Log log;
};

}  // namespace clicker::service
