// The games service, spoken to over HTTP.
#pragma once

#include "desktop/secret_files.h"
#include "platform/devices/games_service.h"
#include "platform/devices/web.h"

namespace clicker {

// The web client must not deliver replies once this is gone.
class ServiceClient final : public GamesService {
public:
    ServiceClient(WebClient& web, std::string serviceUrl, TokenFile tokenFile, const Log& log);

    void EnableDebugLog() override { isDebugLogOn = true; }
    void Activate() override;

    // Uses the remembered token, and makes an account where there is none or the service no longer knows it.
    void SignInSilently(SignInCallback onStatus) override;
    void SignInInteractively(SignInCallback onStatus) override;
    bool IsSignedIn() const override { return isSignedIn; }

    void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> onResult) override;
    void LoadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> onPage) override;

private:
    void CheckToken();
    void MakeAccount();
    void FinishSignIn(bool succeeded);

    // The request's url is a path on the service.
    void Send(WebRequest request, WebClient::Callback onReply);
    void SendAsPlayer(WebRequest request, WebClient::Callback onReply);

    WebClient& web;
    std::string serviceUrl;
    TokenFile tokenFile;
    const Log& log;

    bool isDebugLogOn = false;
    bool isActive = false;
    bool isSignedIn = false;
    std::string token;
    std::vector<SignInCallback> awaitingSignIn;  // All share the one attempt that is under way.
};

}  // namespace clicker
