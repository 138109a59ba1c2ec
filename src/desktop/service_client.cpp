/*
 * Speaks JSON over HTTP to a leaderboard service for one player. A player's request gets its token
 * in SendAsPlayer, then the service's address in Send, and the reply returns through the nested
 * callbacks. Sign-in checks the stored token or has a new account made, and callers who ask
 * meanwhile wait for the same attempt. A 401 on a player's request sets off a new sign-in. The
 * token is read by Activate, so requests sent before it carry none.
 */
#include "desktop/service_client.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/json_record.h"
#include "platform/saturate.h"
#include "platform/text.h"

namespace clicker {
namespace {

constexpr int UNAUTHORIZED = 401;

// Empty unless the reply succeeded and has a text member of that name.
std::string TextMember(const WebReply& reply, const std::string& name) {
    std::string text;
    if (const auto record = JsonRecord::Parse(reply.text); record && reply.Succeeded()) {
        record->Read(name, text);
    }
    return text;
}

// A number too large for 64 signed bits arrives here as a negative one.
bool IsPlausible(const ScoreRow& row) {
    return row.rank >= 1 && row.value >= 0 && IsPlainWord(row.userId);
}

// All or nothing: one malformed or implausible row makes the whole page invalid, so a caller never
// gets part of it.
ScorePage PageOf(const WebReply& reply) {
    if (!reply.Succeeded()) {
        return {};
    }
    try {
        const auto document = nlohmann::json::parse(reply.text);
        ScorePage page{.isValid = true};
        // A missing member or one of the wrong type throws here and ends in the catch below as an
        // invalid page.
        for (const auto& row : document.at("rows").get_ref<const nlohmann::json::array_t&>()) {
            // Checked first because get<int64_t> would quietly turn 1.5 into 1.
            if (!row.at("rank").is_number_integer() || !row.at("value").is_number_integer()) {
                return {};
            }
            page.rows.push_back({Saturate(row.at("rank").get<int64_t>()), row.at("userId").get<std::string>(),
                                 row.at("value").get<int64_t>()});
        }
        return std::ranges::all_of(page.rows, IsPlausible) ? page : ScorePage{};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

std::string LeaderboardPath(const std::string& leaderboardId) {
    // Escaped so that a slash or question mark in the id cannot change the path.
    return "/v1/leaderboards/" + UrlEscape(leaderboardId);
}

}  // namespace

ServiceClient::ServiceClient(WebClient& web, std::string serviceUrl, TokenFile tokenFile, const Log& log)
    : web(web), serviceUrl(std::move(serviceUrl)), tokenFile(std::move(tokenFile)), log(log) {}

void ServiceClient::Activate() {
    // The file is read on the first call only, so a later one cannot put an old token over a newer
    // one.
    if (!std::exchange(isActive, true)) {
        token = tokenFile.Load();
    }
}

void ServiceClient::SignInSilently(SignInCallback onStatus) {
    Activate();
    awaitingSignIn.push_back(std::move(onStatus));
    // More than one waiting means an attempt is under way, and FinishSignIn will answer this
    // caller too.
    if (awaitingSignIn.size() > 1) {
        return;
    }
    if (token.empty()) {
        MakeAccount();
    } else {
        CheckToken();
    }
}

void ServiceClient::SignInInteractively(SignInCallback onStatus) {
    SignInSilently([this, onStatus = std::move(onStatus)](SignInStatus status) {
        onSignInNotice.Raise(status);
        onStatus(status);
    });
}

void ServiceClient::CheckToken() {
    Send({.url = "/v1/players/me", .bearerToken = token}, [this](const WebReply& reply) {
        // Only a 401 says that the token is no good. After any other failure, such as a lost
        // connection, the token is kept and the attempt just ends.
        if (reply.status == UNAUTHORIZED) {
            // Cleared by hand, because FinishSignIn never takes an earlier success away.
            isSignedIn = false;
            MakeAccount();
        } else {
            FinishSignIn(!TextMember(reply, "userId").empty());
        }
    });
}

void ServiceClient::MakeAccount() {
    Send({.method = "POST", .url = "/v1/players", .jsonBody = "{}"}, [this](const WebReply& reply) {
        const std::string issued = TextMember(reply, "token");
        // The token goes into a header, so an unfit one is neither used nor saved, and the old one
        // stays.
        if (IsPlainWord(issued)) {
            token = issued;
            tokenFile.Save(token);
        }
        FinishSignIn(IsPlainWord(issued));
    });
}

void ServiceClient::FinishSignIn(bool succeeded) {
    // An attempt that did not get through takes nothing away from an earlier one.
    isSignedIn = isSignedIn || succeeded;
    // The list is emptied before the callbacks run, so one that signs in again starts a new
    // attempt and does not touch the list being walked.
    for (const SignInCallback& onStatus : std::exchange(awaitingSignIn, {})) {
        onStatus(succeeded ? SignInStatus::Success : SignInStatus::InternalError);
    }
}

void ServiceClient::ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> onResult) {
    const nlohmann::json body{{"value", score}};
    SendAsPlayer({.method = "PUT", .url = LeaderboardPath(leaderboardId) + "/score", .jsonBody = body.dump()},
                 [onResult = std::move(onResult)](const WebReply& reply) { onResult(reply.Succeeded()); });
}

void ServiceClient::LoadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> onPage) {
    const bool fromTop = query.start == LeaderboardStart::Top;
    WebRequest request{.url = fmt::format("{}/scores?start={}&count={}", LeaderboardPath(query.leaderboardId),
                                          fromTop ? "top" : "player", query.rowCount)};
    auto onReply = [onPage = std::move(onPage)](const WebReply& reply) { onPage(PageOf(reply)); };
    // The top of the board is the same for everyone and is asked for without a token; a page
    // around the player needs one.
    if (fromTop) {
        Send(std::move(request), std::move(onReply));
    } else {
        SendAsPlayer(std::move(request), std::move(onReply));
    }
}

void ServiceClient::SendAsPlayer(WebRequest request, WebClient::Callback onReply) {
    request.bearerToken = token;
    Send(std::move(request), [this, sentToken = token, onReply = std::move(onReply)](const WebReply& reply) {
        // Several requests may fail with the same old token. The first clears isSignedIn and the
        // others find it cleared. A late 401 for a token since replaced does not match, so it
        // cannot undo the new sign-in.
        if (reply.status == UNAUTHORIZED && isSignedIn && sentToken == token) {
            isSignedIn = false;
            SignInSilently([](SignInStatus /*status*/) {});
        }
        // The caller gets the 401 itself; the request is not sent again.
        onReply(reply);
    });
}

void ServiceClient::Send(WebRequest request, WebClient::Callback onReply) {
    // Taken before the address is put in front and cut at the question mark, so the log shows just
    // the method and path.
    const std::string summary = request.method + " " + request.url.substr(0, request.url.find('?'));
    request.url.insert(0, serviceUrl);
    web.Send(request, [this, summary, onReply = std::move(onReply)](const WebReply& reply) {
        if (isDebugLogOn) {
            log.Info("GamesService: {}: {}", summary, reply.Succeeded() ? "OK" : reply.error);
        }
        onReply(reply);
    });
}

}  // namespace clicker
