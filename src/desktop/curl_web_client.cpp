/*
 * Runs web requests side by side on one curl multi handle, without blocking the frame. Send puts a
 * Transfer in the list and starts it, Advance moves all of them on and turns ended ones into
 * replies, and DeliverReplies hands those to their callbacks. A null easy handle is the shared
 * sign that a transfer is over, whether it succeeded, failed or never began.
 */
#include "desktop/curl_web_client.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/text.h"

namespace clicker {
namespace {

constexpr size_t MAX_REPLY_BYTES = size_t{64} * 1024;
constexpr long MAX_REDIRECTS = 5;
constexpr int POLL_MILLISECONDS = 100;
constexpr std::array LOOPBACK_HOSTS{"127.0.0.1", "localhost", "[::1]"};

// Curl calls this for each piece of a body. A reply of exactly MAX_REPLY_BYTES still fits; one
// byte more aborts the transfer with CURLE_WRITE_ERROR, which ErrorText words as too large.
size_t AppendToReply(const char* bytes, size_t /*one*/, size_t count, void* destination) {
    std::string& text = *static_cast<std::string*>(destination);
    if (text.size() + count > MAX_REPLY_BYTES) {
        return CURL_WRITEFUNC_ERROR;
    }
    text.append(bytes, count);
    return count;
}

// The caller owns the list, which is null when no header is needed. Curl copies each string, so
// the temporaries may go.
curl_slist* HeadersOf(const WebRequest& request) {
    curl_slist* headers = nullptr;
    if (!request.bearerToken.empty()) {
        headers = curl_slist_append(headers, ("Authorization: Bearer " + request.bearerToken).c_str());
    }
    if (!request.jsonBody.empty()) {
        headers = curl_slist_append(headers, "Content-Type: application/json");
    }
    return headers;
}

// Curl's own parser picks out the host, so a user name written before an @ is not mistaken for it.
// An address that does not parse counts as not local.
bool IsOnThisMachine(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        return false;
    }
    // Curl allocated this text, so it must be released with curl_free.
    const Owned<char, curl_free> host(text);
    return std::ranges::any_of(LOOPBACK_HOSTS, [&host](const char* name) { return strcasecmp(host.get(), name) == 0; });
}

// Only libcurl's fixed texts are used, because its detailed ones can quote the address.
std::string ErrorText(CURLcode result, long status) {
    if (result == CURLE_WRITE_ERROR) {
        return "The reply is too large";
    }
    if (result != CURLE_OK) {
        return curl_easy_strerror(result);
    }
    // An empty text means success: 204 gives "", while 404 gives "HTTP status 404".
    return status >= 200 && status < 300 ? "" : fmt::format("HTTP status {}", status);
}

}  // namespace

CurlWebClient::CurlWebClient(Reachability& reachability, std::chrono::milliseconds timeout)
    : reachability(reachability), timeout(timeout) {}

CurlWebClient::~CurlWebClient() {
    // Easy handles must leave the multi handle before either is cleaned up. The members then go in
    // reverse order: transfers, multi handle, library.
    for (const Transfer& transfer : transfers) {
        if (transfer.handle) {
            curl_multi_remove_handle(multi.get(), transfer.handle.get());
        }
    }
}

void CurlWebClient::Send(const WebRequest& request, Callback onReply) {
    // Listed before any check, so that a refused request also gets its callback, from the next
    // DeliverReplies and not from inside Send.
    Transfer& transfer = transfers.emplace_back(Transfer{.onReply = std::move(onReply)});
    if (!reachability.IsConnected()) {
        transfer.reply.error = "There is no network connection";
    } else if (!IsWebAddress(request.url)) {
        transfer.reply.error = "There is no http or https address to ask";
    } else {
        Begin(transfer, request);
    }
}

void CurlWebClient::Begin(Transfer& transfer, const WebRequest& request) {
    transfer.headers.reset(HeadersOf(request));
    transfer.handle.reset(curl_easy_init());
    CURL* handle = transfer.handle.get();

    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl keeps this pointer without copying the list, so the Transfer must own it until the
    // handle is gone.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    if (request.method != "GET") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Copied, because the request may no longer exist when the body is sent. Setting a body
        // makes this a POST, and the custom method replaces that verb.
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.jsonBody.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToReply);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.reply.text);

    // A token goes to its own service and nowhere else, and https never falls back to http.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, request.bearerToken.empty() ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    if (IsOnThisMachine(request.url)) {
        // A proxy from the environment could not reach it, and would see the key.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }

    // Limits the whole transfer, name lookup and redirects included.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a transfer waits for its name lookup, however long that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);

    if (curl_multi_add_handle(multi.get(), handle) != CURLM_OK) {
        // Left with its handle set, the transfer would seem under way for ever and AwaitReplies
        // would not return.
        Finish(transfer, CURLE_FAILED_INIT);
    }
}

void CurlWebClient::Finish(Transfer& transfer, CURLcode result) {
    long status = 0;
    if (result == CURLE_OK) {
        // The status must be read while the handle still exists. On failure it stays 0.
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    }
    transfer.reply.status = static_cast<int>(status);
    transfer.reply.error = ErrorText(result, status);
    curl_multi_remove_handle(multi.get(), transfer.handle.get());
    transfer.handle.reset();
}

void CurlWebClient::Advance() {
    if (transfers.empty()) {
        return;
    }
    int remaining = 0;
    curl_multi_perform(multi.get(), &remaining);
    while (const CURLMsg* done = curl_multi_info_read(multi.get(), &remaining)) {
        const auto isDone = [done](const Transfer& transfer) { return transfer.handle.get() == done->easy_handle; };
        // The search cannot miss, because only handles owned by listed transfers are added. The
        // result is passed by value, since removing the handle invalidates the message.
        Finish(*std::ranges::find_if(transfers, isDone), done->data.result);
    }
}

void CurlWebClient::DeliverReplies() {
    Advance();
    // Set apart first, because a callback may send the next request.
    std::list<Transfer> finished;
    for (auto transfer = transfers.begin(); transfer != transfers.end();) {
        // The iterator steps on before the splice, which would otherwise carry it into the other
        // list.
        if (const auto current = transfer++; !current->handle) {
            finished.splice(finished.end(), transfers, current);
        }
    }
    for (const Transfer& transfer : finished) {
        transfer.onReply(transfer.reply);
    }
}

void CurlWebClient::AwaitReplies() {
    const auto isUnderWay = [](const Transfer& transfer) { return transfer.handle != nullptr; };
    for (Advance(); std::ranges::any_of(transfers, isUnderWay); Advance()) {
        // Sleeps until a socket has something to do, or for 100 ms at most, in place of a busy
        // loop.
        curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
}

}  // namespace clicker
