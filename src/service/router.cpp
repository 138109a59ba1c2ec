#include "service/router.h"

#include <utility>

namespace clicker::service {
namespace {

using httplib::Request;
using httplib::Response;

constexpr size_t MAX_BODY_BYTES = 1024;
constexpr size_t MAX_PATH_BYTES = 128;

void ReplyWithError(Response& response, Status status, const std::string& reason) {
    if (status == Status::Unauthorized) {
        response.set_header("WWW-Authenticate", "Bearer");
    }
    Reply(response, status, {{"error", reason}});
}

// httplib turns some requests down before any route runs, and gives no reason.
void ExplainBareError(const Request&, Response& response) {
    if (!response.body.empty()) {
        return;
    }
    switch (const auto status = static_cast<Status>(response.status)) {
        case Status::NotFound:
            return ReplyWithError(response, status, "no such route");
        case Status::ContentTooLarge:
        case Status::UriTooLong:
            return ReplyWithError(response, status, "the request is too large");
        default:
            return ReplyWithError(response, status, "the request is malformed");
    }
}

httplib::Server::HandlerResponse RefuseBeforeRouting(const Request& request, Response&) {
    // Routes are matched with regular expressions, which take stack for every character. The query is no part of it.
    if (request.path.size() > MAX_PATH_BYTES) {
        throw Refusal(Status::BadRequest, "the path is too long");
    }
    // httplib would run the GET route and drop its body, and with it a grant.
    if (request.method == "HEAD") {
        throw Refusal(Status::MethodNotAllowed, "HEAD is not supported");
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

// Keeps httplib from inflating a body without limit, parsing it as a form, and compressing or cutting the reply.
void Simplify(Request& request) {
    for (const char* header : {"Content-Encoding", "Content-Type", "Accept-Encoding"}) {
        request.headers.erase(header);
    }
    request.ranges.clear();
    // A request that announces no body has none, but httplib would wait for one.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        request.set_header("Content-Length", "0");
    }
}

}  // namespace

void Reply(Response& response, Status status, const Json& body) {
    response.status = static_cast<int>(status);
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

bool IsAwaited(const Request& request) {
    return request.progress(0, 0);
}

Router::Router(Log log) : log(std::move(log)) {
    set_payload_max_length(MAX_BODY_BYTES);
    set_default_headers({{"Cache-Control", "no-store"}});
    set_pre_routing_handler(RefuseBeforeRouting);
    set_error_handler(Handler(ExplainBareError));
    set_exception_handler([this](const Request&, Response& response, const std::exception_ptr& exception) {
        ReplyToException(response, exception);
    });
}

void Router::Answer(Connection& connection) {
    const auto prepare = [&connection](Request& request) {
        Simplify(request);
        // httplib shows a route nothing of the connection. Only its client uses this field, to ask whether to go on.
        request.progress = [&connection](uint64_t, uint64_t) { return !connection.HasHungUp(); };
    };
    try {
        bool closedByClient = false;
        process_request(connection, /*close_connection=*/true, closedByClient, prepare);
    } catch (const std::exception& error) {
        log.Warning("The service dropped a request: {}", error.what());
    }
}

void Router::ReplyToException(Response& response, const std::exception_ptr& exception) const {
    try {
        std::rethrow_exception(exception);
    } catch (const Refusal& refusal) {
        ReplyWithError(response, refusal.status, refusal.what());
    } catch (const std::exception& error) {
        // Nothing of the request is logged: it may hold the key or a token.
        log.Error("The service could not complete a request: {}", error.what());
        ReplyWithError(response, Status::InternalError, "the service cannot do this right now");
    }
}

}  // namespace clicker::service
