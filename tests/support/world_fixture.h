// A real world on test devices. Time passes only when the test lets it.
#pragma once

#include <gmock/gmock.h>

#include "platform/sound_emitter.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "support/test_devices.h"
#include "support/time_zone.h"

namespace clicker {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// A test fails if it leaves a warning or an error in the log that it did not take with TakeProblems.
class WorldTest : public testing::Test {
protected:
    static constexpr Seconds FRAME{1.0 / 60};
    static constexpr Instant START_TIME = std::chrono::sys_days{std::chrono::January / 31 / 2026} + 12h;

    void TearDown() override { EXPECT_THAT(logged.problems, IsEmpty()); }

    // Starts the game in a scene, on what the storage holds. A game that was running ends as in a crash.
    void Launch(const std::string& scene) {
        world.reset();
        preferences.emplace(storage, log);
        world.emplace(Devices{log, clock, *preferences, culture, audio, network, web, games, host}, 1);
        for (const auto& [name, build] : scenes) {
            world->AddScene(name, build);
        }
        Load(scene);
    }

    // Launches a scene named "Test".
    void LaunchWith(World::SceneBuilder build) {
        scenes["Test"] = std::move(build);
        Launch("Test");
    }

    void Load(const std::string& scene) {
        world->LoadScene(scene);
        Frame(0s);
    }

    // One frame of the given length.
    void Frame(Seconds length = FRAME) {
        clock.Advance(length);
        world->RunFrame();
    }

    // As many ordinary frames as fill the span.
    void Wait(Seconds span) {
        for (auto frames = std::lround(span / FRAME); frames > 0; --frames) {
            Frame();
        }
    }

    // Input arrives in one frame that takes no time.
    void Send(const std::vector<InputEvent>& events) { world->RunFrame(events); }
    void Tap(const std::string& name) { Send({Press(At(name)), Release(At(name))}); }

    static InputEvent Press(Vec2 at, int finger = 0) { return PointerEvent{PointerEvent::Phase::Press, at, finger}; }
    static InputEvent Move(Vec2 to, int finger = 0) { return PointerEvent{PointerEvent::Phase::Move, to, finger}; }
    static InputEvent Release(Vec2 at, int finger = 0) {
        return PointerEvent{PointerEvent::Phase::Release, at, finger};
    }

    // The first object of that name, shown or not.
    SceneNode& Node(const std::string& name) const {
        for (const auto& top : world->TopNodes()) {
            for (SceneNode* node : top->Subtree()) {
                if (node->Name() == name) {
                    return *node;
                }
            }
        }
        throw std::out_of_range("no object is named " + name);
    }

    template <typename T>
    T& Get(const std::string& name) const {
        return *Ref<T>(Node(name).Get<T>());
    }

    Vec2 At(const std::string& name) const { return Placement::Of(Node(name)).center; }
    std::string Text(const std::string& name) const { return Get<TextLabel>(name).text; }
    bool IsShown(const std::string& name) const { return Node(name).IsActiveInHierarchy(); }
    std::vector<std::string> TakeProblems() { return std::exchange(logged.problems, {}); }

    // A square of 100 units that overlaps no other one made here.
    SceneNode& AddBox(SceneNode& parent, const std::string& name) {
        SceneNode& node = parent.AddChild(name);
        node.Add<RectArea>(Vec2{100, 100});
        node.GetTransform().localPosition.x = 200 * static_cast<float>(++boxCount) - Placement::Of(parent).center.x;
        return node;
    }

    Button& AddButton(SceneNode& parent, const std::string& name) { return AddBox(parent, name).Add<Button>(); }
    TextLabel& AddLabel(SceneNode& parent, const std::string& name) { return AddBox(parent, name).Add<TextLabel>(); }

    static SoundEmitter& AddSound(SceneNode& parent, const std::string& file) {
        return parent.AddChild(file).Add<SoundEmitter>(SoundClip{file});
    }

    // Hidden, and on a backdrop.
    static SceneNode& AddPanel(SceneNode& parent, const std::string& name) {
        SceneNode& panel = parent.AddChild(name);
        panel.Add<Backdrop>(Color{});
        panel.SetActive(false);
        return panel;
    }

    ScopedTimeZone timeZone{"UTC0"};
    RecordedLog logged;
    Log log{LogLevel::Info, logged.Sink()};
    ManualClock clock{START_TIME};
    MemoryStorage storage;
    SimpleCulture culture;
    RecordedAudio audio;
    SwitchedNetwork network;
    ScriptedWeb web;
    ScriptedGames games;
    RecordedHost host;

    std::map<std::string, World::SceneBuilder> scenes{{"Empty", [](World& /*world*/) {}}};
    std::optional<Preferences> preferences;
    std::optional<World> world;

private:
    int boxCount = 0;
};

}  // namespace clicker
