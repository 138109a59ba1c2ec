/*
 * Checks how an event calls its listeners and how a reference notices that its target is gone.
 * Each listener appends to one shared string, so the order of calls can be read as text. One-shot
 * steps run inside a listener and change the event or its listeners in the middle of a raising.
 */
#include "platform/event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace clicker {
namespace {

struct Listener final : Referent {
    explicit Listener(std::string& heard) : heard(heard) {}

    void A() {
        heard += "a";
        RunOnce(afterA);
    }
    void B() {
        heard += "b";
        RunOnce(afterB);
    }
    void Say(const std::string& text) {
        RunOnce(afterA);
        heard += text;
    }
    // Empties the step before calling it. A listener reached again by a nested raising finds
    // nothing to run, which keeps the recursion finite.
    static void RunOnce(std::function<void()>& step) {
        if (step) {
            std::exchange(step, {})();
        }
    }

    std::string& heard;
    std::function<void()> afterA;
    std::function<void()> afterB;
};

class EventTest : public testing::Test {
protected:
    // Clears the string first, so nested raisings call event.Raise() directly and keep what was
    // heard so far.
    std::string Raise() {
        heard.clear();
        event.Raise();
        return heard;
    }

    std::string heard;
    Listener listener{heard};
    Event<> event;
};

TEST_F(EventTest, AReferenceTestsFalseOnceItsTargetIsGoneEvenIfAnotherTakesItsPlace) {
    std::optional<Listener> slot(heard);
    const Ref<Listener> ref = *slot;
    EXPECT_EQ(ref.Get(), &*slot);

    // The new listener occupies the same storage, so comparing addresses alone would take it for
    // the old one.
    slot.emplace(heard);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(ref->A(), std::logic_error);
    EXPECT_FALSE(Ref<Listener>());
}

TEST_F(EventTest, ListenersRunInOrderAndAreRemovedByObjectAndOperation) {
    Listener other(heard);
    event.Add(listener, &Listener::A);
    event.Add(listener, &Listener::B);
    event.Add(listener, &Listener::B);
    event.Add(other, &Listener::A);
    // Matches nothing, because other listens only with A. Object and operation must both agree.
    event.Remove(other, &Listener::B);
    EXPECT_EQ(Raise(), "abba");

    event.Remove(listener, &Listener::A);
    EXPECT_EQ(Raise(), "bba");
}

TEST_F(EventTest, PresetListenersOutlastEveryRemoval) {
    event.Preset(listener, &Listener::A);
    event.Preset(listener, &Listener::Say, "7");
    event.Add(listener, &Listener::B);
    event.Remove(listener, &Listener::A);
    event.RemoveAll();
    // B was added and is gone. Both presets remain, the second with its bound "7".
    EXPECT_EQ(Raise(), "a7");
}

TEST_F(EventTest, AListenerDiesWithItsObjectEvenInTheMiddleOfARaising) {
    std::optional<Listener> other(heard);
    event.Add(listener, &Listener::A);
    event.Add(*other, &Listener::B);
    listener.afterA = [&] { other.reset(); };
    EXPECT_EQ(Raise(), "a");
}

TEST_F(EventTest, WhileItRunsAnAddedListenerWaitsAndARemovedOneIsPassedOver) {
    event.Add(listener, &Listener::A);
    event.Add(listener, &Listener::B);
    // RemoveAll strikes B out before its turn, so the first raising gives "a". Say joins too late
    // for that one and is heard in the second.
    listener.afterA = [&] {
        event.RemoveAll();
        event.Preset(listener, &Listener::Say, "c");
    };
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(Raise(), "c");
}

TEST_F(EventTest, ARaisingInsideARaisingRunsWholeBeforeTheOuterGoesOn) {
    event.Add(listener, &Listener::A);
    event.Add(listener, &Listener::B);
    listener.afterA = [&] { event.Raise(); };
    EXPECT_EQ(Raise(), "aabb");
}

TEST_F(EventTest, AnInnerRaisingPassesOverARemovedListenerThatTheOuterIsStillRunning) {
    event.Add(listener, &Listener::A);
    event.Add(listener, &Listener::B);
    listener.afterB = [&] {
        listener.afterA = [&] { event.Remove(listener, &Listener::B); };
        event.Raise();
    };
    // Outer a and b, then inner a, which removes B. The inner raising skips B although the outer
    // call of B hasn't returned.
    EXPECT_EQ(Raise(), "aba");
}

TEST_F(EventTest, AListenerMayReplaceTheTextThatWasPassed) {
    std::string text = "old";
    Event<std::string> changed;
    changed.Add(listener, &Listener::Say);
    // Runs inside Say before the text is appended, so a mere reference to the caller's variable
    // would give "new".
    listener.afterA = [&] { text = "new"; };
    changed.Raise(text);
    EXPECT_EQ(heard, "old");
}

}  // namespace
}  // namespace clicker
