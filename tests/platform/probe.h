// A component that writes down its hooks, and runs whatever a test has hung on them.
#pragma once

#include "support/world_fixture.h"

namespace clicker {

using Trace = std::vector<std::string>;

class Probe final : public Component {
public:
    // The trace is held by reference, so it must outlive the probe. Probes that share one leave
    // their notes in a single common order.
    explicit Probe(Trace& trace) : trace(trace) {}

    // Keyed by the word a hook hands to Note, such as "start" or "resumed".
    std::map<std::string, std::function<void()>> on;

    // The note is written before the action runs, so whatever the action sets off is listed after
    // it. The lookup avoids operator[], which would insert an empty function, and calling one of
    // those throws.
    void Note(const std::string& what) {
        trace.push_back(Node().Name() + " " + what);
        if (on.contains(what)) {
            on.at(what)();
        }
    }

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void Start() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnAnimate() override { Note("animate"); }
    void OnAfterAnimation() override { Note("after"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnQuit() override { Note("quit"); }

    Trace& trace;
};

}  // namespace clicker
