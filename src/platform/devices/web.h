// Reachability and web requests.
#pragma once

#include <functional>
#include <string>

namespace clicker {

class Reachability {
public:
    virtual ~Reachability() = default;

    virtual bool IsConnected() = 0;
};

struct WebRequest {
    std::string method = "GET";
    std::string url;
    std::string bearerToken;
    std::string jsonBody;
};

struct WebReply {
    int status = 0;  // 0 if no whole answer arrived.
    std::string text;
    std::string error;  // Empty on success. Never holds the query or a token.

    bool Succeeded() const { return error.empty(); }
};

class WebClient {
public:
    using Callback = std::function<void(const WebReply&)>;

    virtual ~WebClient() = default;

    // Never waits. The callback runs once, inside a later DeliverReplies.
    virtual void Send(const WebRequest& request, Callback onReply) = 0;
    virtual void DeliverReplies() = 0;
};

}  // namespace clicker
