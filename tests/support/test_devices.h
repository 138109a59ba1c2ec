// Devices that do what a test tells them, and remember what the game asked of them.
#pragma once

#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/devices/devices.h"
#include "platform/devices/video.h"
#include "platform/text.h"

namespace clicker {

struct RecordedLog {
    std::vector<std::string> infos;
    std::vector<std::string> problems;  // Each begins with "warning: " or "error: ".

    // The sink keeps a pointer to this record, so the record must stay in place and outlive every
    // log that writes to it.
    Log::Sink Sink() {
        return [this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Info) {
                infos.push_back(line);
            } else {
                // Any level other than Info lands here, and all but Warning are labelled as
                // errors.
                problems.push_back((level == LogLevel::Warning ? "warning: " : "error: ") + line);
            }
        };
    }
};

struct MemoryStorage final : PreferenceStorage {
    PreferenceValues values;
    std::vector<PreferenceValues> writes;  // Every state that a crash could have left behind.
    // While set, Write throws before it changes anything, so the values and the history stay as
    // the last successful write left them.
    bool isFull = false;

    PreferenceValues Load() override { return values; }

    void Write(const PreferenceValues& written) override {
        if (isFull) {
            throw std::runtime_error("the disk is full");
        }
        // Updates the current values and appends the same state to the history.
        writes.push_back(values = written);
    }

    // Throws if the key is missing or holds a value of another type, which fails the test that
    // asked.
    int64_t Int(const std::string& key) const { return std::get<int64_t>(values.at(key)); }
};

// Knows the Latin capitals only, and writes a date as its count of seconds.
struct SimpleCulture final : Culture {
    std::string separator = ".";

    std::string DecimalSeparator() const override { return separator; }

    std::string ToUpper(const std::string& text) const override {
        std::string upper;
        for (const char byte : text) {
            // toupper is undefined for negative values, and a char above 127 can be negative,
            // hence the cast to unsigned char.
            upper += static_cast<char>(std::toupper(static_cast<unsigned char>(byte)));
        }
        return upper;
    }

    std::string FormatDateTime(LocalTime time) const override {
        // Rounds down even before 1970, so half a second before the epoch gives -1 and not 0.
        return std::to_string(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
    }

    std::optional<LocalTime> ParseDateTime(const std::string& text) const override {
        const auto seconds = ParseInt64(text);
        // Reverses FormatDateTime to the second; text that is not a number gives no time.
        return seconds ? std::optional(LocalTime{std::chrono::seconds{*seconds}}) : std::nullopt;
    }
};

// A clip plays until the game stops it or the test takes it out of `playing`.
struct RecordedAudio final : Audio {
    std::vector<std::string> played;
    std::map<Voice, std::string> playing;
    float volume = 1;
    bool isPaused = false;

    Voice Play(const SoundClip& clip) override {
        played.push_back(clip.file);
        // The count of clips played so far serves as the voice: the first gets 1, and a number is
        // not used again after its clip stops, as long as the test leaves `played` alone.
        playing[played.size()] = clip.file;
        return played.size();
    }
    void Stop(Voice voice) override { playing.erase(voice); }
    bool IsPlaying(Voice voice) const override { return playing.contains(voice); }
    void SetVolume(float value) override { volume = value; }
    void SetPaused(bool paused) override { isPaused = paused; }
};

struct SwitchedNetwork final : Reachability {
    bool isOnline = true;

    bool IsConnected() override { return isOnline; }
};

// A request passes through three stages: Send keeps its callback in `unanswered`, Answer moves the
// newest one to `due` with its reply, and DeliverReplies calls it. `requests` keeps the full
// history throughout.
struct ScriptedWeb final : WebClient {
    std::vector<WebRequest> requests;
    std::vector<Callback> unanswered;
    std::vector<std::function<void()>> due;

    // Answers the newest request in the next frame.
    void Answer(const WebReply& reply) {
        // Throws if no request is waiting. The callback and the reply are copied, so the caller's
        // reply need not live until it is delivered.
        due.emplace_back([onReply = unanswered.at(unanswered.size() - 1), reply] { onReply(reply); });
        unanswered.pop_back();
    }

    void Send(const WebRequest& request, Callback onReply) override {
        requests.push_back(request);
        unanswered.push_back(std::move(onReply));
    }

    void DeliverReplies() override {
        // Emptying `due` first lets a callback send or answer further requests without disturbing
        // this loop; replies queued meanwhile wait for the next delivery.
        for (const auto& deliver : std::exchange(due, {})) {
            deliver();
        }
    }
};

// The test answers a request by calling its callback.
struct ScriptedGames final : GamesService {
    struct Report {
        int64_t score;
        std::string leaderboardId;
        std::function<void(bool)> answer;
    };
    struct PageRequest {
        ScoreQuery query;
        std::function<void(const ScorePage&)> answer;
    };

    // Set by the test alone: calling a sign-in callback does not change it, so a test that grants
    // a sign-in has to do both.
    bool isSignedIn = false;
    std::vector<std::string> calls;  // Those of activation and sign-in, in order.
    std::vector<SignInCallback> signIns;
    std::vector<Report> reports;
    std::vector<PageRequest> pages;

    void EnableDebugLog() override { calls.emplace_back("debug log"); }
    void Activate() override { calls.emplace_back("activate"); }
    bool IsSignedIn() const override { return isSignedIn; }

    void SignInSilently(SignInCallback onStatus) override {
        calls.emplace_back("silent");
        signIns.push_back(std::move(onStatus));
    }
    void SignInInteractively(SignInCallback onStatus) override {
        calls.emplace_back("interactive");
        signIns.push_back(std::move(onStatus));
    }
    // Nothing is answered here. The callback stays in the list until the test calls it, so results
    // can come late, out of order or not at all.
    void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> onResult) override {
        reports.push_back({score, leaderboardId, std::move(onResult)});
    }
    void LoadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> onPage) override {
        pages.push_back({query, std::move(onPage)});
    }
};

struct RecordedHost final : Host {
    std::string deviceId = "device-1";
    std::string clipboard;
    // When false, copying reports failure and leaves the clipboard's earlier text alone.
    bool hasClipboard = true;
    std::vector<std::string> openedLinks;

    std::string DeviceId() override { return deviceId; }

    bool CopyToClipboard(const std::string& text) override {
        if (hasClipboard) {
            clipboard = text;
        }
        return hasClipboard;
    }

    bool OpenLink(const std::string& url) override {
        openedLinks.push_back(url);
        return true;
    }
};

// Half a second long. Its one pixel holds the hundredths of a second that have been played.
struct CountingClip final : VideoClip {
    Seconds Length() const override { return Seconds{0.5}; }
    void Rewind() override {}

    void AdvanceTo(Seconds position, RenderTexture& target) override {
        // Writes the same value to all four bytes of the pixel: 0.25 seconds gives 25, and the
        // full length gives 50. Rounding matters because a product just under a whole number would
        // otherwise be cut to the one below.
        target.Fill(1, std::vector<uint8_t>(4, static_cast<uint8_t>(std::lround(position.count() * 100))));
    }
};

}  // namespace clicker
