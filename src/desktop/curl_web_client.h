// Web requests on libcurl, advanced a little each frame.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <list>

#include "desktop/owned.h"
#include "platform/devices/web.h"

namespace clicker {

class CurlWebClient final : public WebClient {
public:
    explicit CurlWebClient(Reachability& reachability, std::chrono::milliseconds timeout = std::chrono::seconds{20});
    // Drops whatever is under way, without waiting and without calling back.
    ~CurlWebClient() override;

    void Send(const WebRequest& request, Callback onReply) override;
    void DeliverReplies() override;

    // Moves the transfers on without delivering anything, so that none times out while no frames run.
    void Advance();
    // Whether any request has yet to be delivered.
    bool IsBusy() const { return !transfers.empty(); }
    // Blocks until the next DeliverReplies would deliver every request. Not for use inside a frame.
    void AwaitReplies();

private:
    struct Library {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Library() { curl_global_cleanup(); }
    };

    struct Transfer {
        Callback onReply;
        WebReply reply;
        Owned<curl_slist, curl_slist_free_all> headers;
        Owned<CURL, curl_easy_cleanup> handle;  // Set while it is under way.
    };

    void Begin(Transfer& transfer, const WebRequest& request);
    void Finish(Transfer& transfer, CURLcode result);

    Reachability& reachability;
    std::chrono::milliseconds timeout;
    Library library;
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::list<Transfer> transfers;  // A list, because libcurl keeps pointers into them.
};

}  // namespace clicker
