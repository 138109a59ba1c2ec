/*
 * Pins down the order in which the world creates, enables, starts, runs and destroys its
 * components. Probes write each hook with their object's name into one trace, and a test can
 * attach an action to a hook to disturb the world at that moment. Tests compare the whole trace,
 * so a missing, extra or misplaced hook fails them. A trace is taken or cleared between phases to
 * leave out earlier hooks.
 */
#include "probe.h"

namespace clicker {
namespace {

class LifeCycleTest : public WorldTest {
protected:
    Probe& AddProbe(const std::string& name) { return world->AddNode(name).Add<Probe>(trace); }
    Trace TakeTrace() { return std::exchange(trace, {}); }

    // Without the hooks that run in every frame.
    Trace TakeChanges() {
        std::erase_if(trace, [](const std::string& line) {
            return line.ends_with("frame") || line.ends_with("animate") || line.ends_with("after");
        });
        return TakeTrace();
    }

    Trace trace;
};

// Runs up to the wait when started and writes its line when resumed, which places routines among
// the steps of a frame.
Routine NoteNextFrame(Probe& probe) {
    co_await NextFrame{};
    probe.Note("routine");
}

TEST_F(LifeCycleTest, ALoadEndsTheOldSceneThenCreatesNotifiesAndStartsTheNew) {
    scenes["Next"] = [&](World&) {
        trace.emplace_back("build");
        AddProbe("a");
        AddProbe("b");
    };
    LaunchWith([&](World&) {
        AddProbe("old");
        Probe& kept = AddProbe("kept");
        kept.Node().KeepAcrossScenes();
        world->onSceneLoaded.Add(kept, &Probe::Note);
    });
    // The first scene is announced as well, not only those loaded later.
    EXPECT_THAT(TakeTrace(), Contains("kept Test"));
    const Ref<SceneNode> oldNode = Node("old");
    const Ref<Probe> oldProbe = Get<Probe>("old");

    Load("Next");
    // The kept probe is neither disabled nor destroyed. It hears of the new scene after its
    // objects are enabled but before they start.
    EXPECT_THAT(TakeChanges(), ElementsAre("old disabled", "old destroyed", "build", "a created", "a enabled",
                                           "b created", "b enabled", "kept Next", "a start", "b start"));
    EXPECT_FALSE(oldNode);
    EXPECT_FALSE(oldProbe);
    EXPECT_EQ(Node("a").SceneName(), "Next");
}

TEST_F(LifeCycleTest, AFrameRunsItsStepsInOrder) {
    scenes["Next"] = [&](World&) { trace.emplace_back("build"); };
    LaunchWith([&](World&) {
        Probe& probe = AddProbe("a");
        AddButton(probe.Node(), "Button").onClick.Preset(probe, &Probe::Note, "input");
    });
    auto& probe = Get<Probe>("a");
    probe.StartRoutine(NoteNextFrame(probe));
    // The load is only asked for here. The routine, animate and after steps of this frame still
    // run before the old scene ends.
    probe.on["frame"] = [&] { world->LoadScene("Next"); };
    web.due.emplace_back([&] { trace.emplace_back("reply"); });
    // Added between frames, so it is created only in the next one, after input and replies. It
    // switches itself off in its start, so it gets no frame hook and no second "disabled" when the
    // scene ends.
    AddProbe("new").on["start"] = [&] { Node("new").SetActive(false); };
    trace.clear();

    Tap("Button");
    EXPECT_THAT(
        trace, ElementsAre("a input", "reply", "new created", "new enabled", "new start", "new disabled", "a frame",
                           "a routine", "a animate", "a after", "a disabled", "a destroyed", "new destroyed", "build"));
}

TEST_F(LifeCycleTest, AnUnknownSceneIsReportedAndChangesNothing) {
    LaunchWith([&](World&) { AddProbe("a"); });
    trace.clear();
    Load("Nowhere");
    EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(StartsWith("error"), HasSubstr("Nowhere"))));
    EXPECT_THAT(TakeChanges(), IsEmpty());
    EXPECT_EQ(world->SceneName(), "Test");
}

TEST_F(LifeCycleTest, ComponentsOfAnInactiveObjectAreCreatedAtItsFirstActivation) {
    LaunchWith([&](World&) {
        SceneNode& panel = world->AddNode("Panel");
        panel.AddChild("a").Add<Probe>(trace);
        // Switched off while the scene is still being built, so the probe inside has not been
        // created yet.
        panel.SetActive(false);
        AddProbe("never").Node().SetActive(false);
    });
    EXPECT_THAT(trace, IsEmpty());

    Node("Panel").SetActive(true);
    // Creation and enabling happen at once on activation, while the start waits for the next
    // frame.
    EXPECT_THAT(TakeTrace(), ElementsAre("a created", "a enabled"));
    Frame();
    Node("Panel").SetActive(false);
    Frame();
    Node("Panel").SetActive(true);
    // The second activation only enables. Creation and start happen once in a lifetime.
    EXPECT_THAT(TakeTrace(), ElementsAre("a start", "a frame", "a animate", "a after", "a disabled", "a enabled"));
    Frame();
    Load("Empty");
    // The object called never has no lines at all: what was not created is not reported as
    // destroyed.
    EXPECT_THAT(TakeChanges(), ElementsAre("a disabled", "a destroyed"));
}

TEST_F(LifeCycleTest, OneThatDestroysOrDisablesItselfAtCreationIsNeverEnabledOrStarted) {
    LaunchWith([&](World&) {
        AddProbe("a").on["created"] = [&] { Node("a").Destroy(); };
        AddProbe("b").on["created"] = [&] { Get<Probe>("b").SetEnabled(false); };
    });
    Frame();
    // Neither was enabled, so there is no "disabled" line. The destruction of a comes only after b
    // has been created.
    EXPECT_THAT(trace, ElementsAre("a created", "b created", "a destroyed"));
}

TEST_F(LifeCycleTest, AnObjectThatAStartActivatesStartsBeforeAnyFrameHook) {
    LaunchWith([&](World&) {
        AddProbe("early").Node().SetActive(false);
        AddProbe("late").on["start"] = [&] { Node("early").SetActive(true); };
    });
    // Only the beginning matters: the start of early must come before the first frame hook. Later
    // hooks are cut off.
    trace.resize(7);
    EXPECT_THAT(trace, ElementsAre("late created", "late enabled", "late start", "early created", "early enabled",
                                   "early start", "early frame"));
}

TEST_F(LifeCycleTest, HooksMayAddAndDestroyObjectsWhileTheWorldWalksThem) {
    LaunchWith([&](World&) {
        Probe& parent = AddProbe("parent");
        parent.Node().AddChild("child").Add<Probe>(trace);
        parent.on["destroyed"] = [&] { Node("other").Destroy(); };
        AddProbe("other");
    });
    Get<Probe>("parent").on["frame"] = [&] {
        // Enough children to make a growing container move its elements while the world may be
        // walking over them.
        for (int i = 0; i < 100; ++i) {
            Node("child").AddChild("extra");
        }
        // Destroying the parent already covers the child, and the repeated calls must not run any
        // hook twice.
        Node("parent").Destroy();
        Node("child").Destroy();
        Node("parent").Destroy();
    };
    trace.clear();
    Frame();
    // The other object is destroyed from within a destroyed hook and still goes in the same frame.
    EXPECT_THAT(TakeChanges(), ElementsAre("parent disabled", "child disabled", "parent destroyed", "child destroyed",
                                           "other disabled", "other destroyed"));
    EXPECT_THAT(world->TopNodes(), IsEmpty());
}

TEST_F(LifeCycleTest, LookupsSeeUncreatedComponentsOldestFirstAndPassOverInactiveOnes) {
    Trace found;
    scenes["Next"] = [&](World&) {
        AddProbe("hidden").Node().SetActive(false);
        AddProbe("asking").on["created"] = [&] {
            // Asked while the scene is still coming to life: the last probe is found although its
            // own creation hook has yet to run, and the kept one comes first as the oldest.
            for (const Probe* probe : world->FindAll<Probe>()) {
                found.push_back(probe->Node().Name());
            }
        };
        AddProbe("uncreated");
    };
    LaunchWith([&](World&) { AddProbe("kept").Node().KeepAcrossScenes(); });
    Load("Next");
    EXPECT_THAT(found, ElementsAre("kept", "asking", "uncreated"));
    EXPECT_EQ(world->FindNode("hidden"), nullptr);
}

TEST_F(LifeCycleTest, APauseRunsItsHookOnceAndSilencesTheSound) {
    LaunchWith([&](World&) { AddProbe("a"); });
    trace.clear();
    world->SetPaused(true);
    // Repeating the same state must not run the hook again.
    world->SetPaused(true);
    EXPECT_TRUE(audio.isPaused);
    world->SetPaused(false);
    EXPECT_FALSE(audio.isPaused);
    EXPECT_THAT(trace, ElementsAre("a paused", "a resumed"));
}

TEST_F(LifeCycleTest, QuittingSavesWhatTheHooksHaveSet) {
    // The value is set only during the quit hook, so the preferences must be written to storage
    // after the hooks have run.
    LaunchWith([&](World&) { AddProbe("a").on["quit"] = [&] { preferences->SetInt("Last", 7); }; });
    world->Quit();
    EXPECT_EQ(storage.Int("Last"), 7);
}

}  // namespace
}  // namespace clicker
