// Routines: coroutines that the frame resumes, and the things that they can wait for.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/devices/web.h"
#include "platform/frame_clock.h"

namespace clicker {

// A routine that has not been started; hand it to Component::StartRoutine. Take its arguments by value.
class [[nodiscard]] Routine {
public:
    // Is given the frame's clock and the game time at which the wait began.
    using Condition = std::function<bool(const FrameClock&, double)>;

    struct promise_type {
        Condition isDue;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) {
            frame.destroy();
        }
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// co_await NextFrame{};
struct NextFrame : std::suspend_always {
    static void await_suspend(Routine::Frame frame) {
        frame.promise().isDue = [](const FrameClock& /*time*/, double /*began*/) { return true; };
    }
};

// co_await GameSeconds{5};
class GameSeconds : public std::suspend_always {
public:
    explicit GameSeconds(float seconds) : seconds(seconds) {}

    void await_suspend(Routine::Frame frame) const {
        frame.promise().isDue = [*this](const FrameClock& time, double began) {
            return time.HasPassed(seconds, began);
        };
    }

private:
    float seconds;
};

// Sends an HTTP GET: const WebReply reply = co_await WebGet{web, url};
class WebGet : public std::suspend_always {
public:
    WebGet(WebClient& web, const std::string& url) {
        web.Send({.url = url}, [slot = reply](const WebReply& arrived) { *slot = arrived; });
    }

    void await_suspend(Routine::Frame frame) const {
        frame.promise().isDue = [slot = reply](const FrameClock& /*time*/, double /*began*/) {
            return slot->has_value();
        };
    }
    WebReply await_resume() const { return **reply; }

private:
    // Shared with the client, which may answer after the routine has been stopped.
    std::shared_ptr<std::optional<WebReply>> reply = std::make_shared<std::optional<WebReply>>();
};

}  // namespace clicker
