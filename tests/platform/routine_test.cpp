/*
 * Covers the coroutines a component can run: when they take a step, what they wait for, and what
 * ends them. The fixture's routines bump a shared step counter or store a reply, and the tests
 * advance frames and compare the count. A routine runs up to its first wait inside StartRoutine,
 * so an EveryFrame routine has already counted one step before a frame passes.
 */
#include "support/world_fixture.h"

namespace clicker {
namespace {

class RoutineTest : public WorldTest {
protected:
    void SetUp() override {
        // The owner sits under a separate parent so that a test can deactivate it from above.
        LaunchWith([&](World&) { owner = AddButton(world->AddNode("Parent"), "Owner"); });
    }

    // The step is taken by value because the coroutine goes on using it long after the call has
    // returned; a reference to a temporary would dangle.
    Routine EveryFrame(std::function<void()> step = [] {}) {
        while (true) {
            step();
            ++steps;
            co_await NextFrame{};
        }
    }

    Routine Every(float seconds) {
        while (true) {
            co_await GameSeconds{seconds};
            ++steps;
        }
    }

    // The reference is kept across the wait, so the caller's string has to live until the routine
    // ends.
    Routine Fetch(std::string& text) {
        const WebReply reply = co_await WebGet{web, "http://host/"};
        text = reply.text;
    }

    Ref<Component> owner;
    int steps = 0;
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndTheSecondNotInTheSameFrame) {
    // Runs in the middle of a frame. The wait that begins here must not be ended by that same
    // frame, so the count stays at 1 until the next one.
    web.due.emplace_back([&] {
        owner->StartRoutine(EveryFrame());
        EXPECT_EQ(steps, 1);
    });
    Frame();
    EXPECT_EQ(steps, 1);
    Frame();
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, AStepMayStartManyRoutines) {
    owner->StartRoutine(EveryFrame([&] {
        for (int i = 0; i < 100; ++i) {
            owner->StartRoutine(Every(0));
        }
    }));
    Frame();
    // The outer routine has stepped twice, starting a hundred routines each time. The first
    // hundred end their zero wait in this frame; the second hundred began in it and still wait.
    EXPECT_EQ(steps, 2 + 100);
}

TEST_F(RoutineTest, ATimedWaitKeepsItsPaceAndEndsAtMostOnceAFrame) {
    owner->StartRoutine(Every(0.1F));
    Wait(5 * FRAME);
    EXPECT_EQ(steps, 0);
    Wait(60s - 5 * FRAME);
    // Sixty seconds hold exactly 600 tenths, so the part of a frame by which a wait overshoots
    // must not pile up.
    EXPECT_EQ(steps, 600);
    // A quarter of a second covers two waits of 0.1, yet a single frame ends one.
    Frame(250ms);
    EXPECT_EQ(steps, 601);
}

TEST_F(RoutineTest, FrozenTimeHoldsTimedWaitsButNotFrameWaitsOrReplies) {
    std::string text;
    owner->StartRoutine(Every(0.1F));
    owner->StartRoutine(Fetch(text));
    world->time.timeScale = 0;
    Wait(1s);
    EXPECT_EQ(steps, 0);

    owner->StartRoutine(EveryFrame());
    web.Answer({200, "hello"});
    Frame();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(text, "hello");
}

TEST_F(RoutineTest, OneStoppedFromInsideFinishesItsStepAndNoMore) {
    RoutineHandle handle;
    // The first step runs before StartRoutine returns, when the handle is still empty, so that
    // stop does nothing. The second stops the routine, still counts itself, and never gets past
    // its wait: 2 steps.
    handle = owner->StartRoutine(EveryFrame([&] { Component::StopRoutine(handle); }));
    Wait(1s);
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, AHandleTellsThatItsRoutineHasFinishedAndMayStillBeStopped) {
    std::string text;
    RoutineHandle handle = owner->StartRoutine(Fetch(text));
    Frame();
    EXPECT_TRUE(handle);
    web.Answer({200, "hello"});
    Frame();
    EXPECT_FALSE(handle);
    Component::StopRoutine(handle);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesButDisablingTheComponentDoesNot) {
    const RoutineHandle handle = owner->StartRoutine(EveryFrame());
    owner->SetEnabled(false);
    Frame();
    EXPECT_EQ(steps, 2);

    Node("Parent").SetActive(false);
    EXPECT_FALSE(handle);
    // A refused start gives an empty handle and a report naming the object, and the body does not
    // run even its first step.
    EXPECT_FALSE(owner->StartRoutine(EveryFrame()));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Owner")));
    // Activating the parent again does not revive the routine, so the count stays at 2.
    Node("Parent").SetActive(true);
    Frame();
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, AReplyToARoutineThatWentWithItsSceneIsDropped) {
    std::string text;
    owner->StartRoutine(Fetch(text));
    Load("Empty");
    web.Answer({200, "late"});
    Frame();
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace clicker
