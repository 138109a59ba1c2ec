/*
 * Owns the tree of nodes and runs each frame in a fixed order, from input through the component
 * hooks to the removal of doomed nodes. Loading a scene and destroying nodes are put off to set
 * points in the frame, so the passes over the components are not cut from under themselves. A
 * component is first woken, then started, and takes part in the frame hooks only while running and
 * started.
 */
#include "platform/world.h"

#include <algorithm>

namespace clicker {

World::World(const Devices& devices, uint32_t seed) : devices(devices), time(devices.clock.Uptime()), random(seed) {}

void World::AddScene(const std::string& name, SceneBuilder build) {
    scenes[name] = std::move(build);
}

void World::LoadScene(const std::string& name) {
    // Checking here lets LoadRequestedScene look the name up without failing. An unknown name
    // leaves an earlier request standing.
    if (scenes.contains(name)) {
        requestedScene = name;
    } else {
        devices.log.Error("There is no scene named '{}'", name);
    }
}

SceneNode& World::AddNode(std::string name) {
    return *topNodes.emplace_back(std::make_unique<SceneNode>(*this, nullptr, std::move(name)));
}

SceneNode* World::FindNode(std::string_view name) const {
    for (const auto& top : topNodes) {
        for (SceneNode* node : top->Subtree()) {
            if (node->Name() == name && node->IsActiveInHierarchy()) {
                return node;
            }
        }
    }
    return nullptr;
}

void World::SetVolume(float value) {
    // Clamping would let a value that is not a number through.
    if (!std::isnan(value)) {
        volume = std::clamp(value, 0.0F, 1.0F);
        devices.audio.SetVolume(volume);
    }
}

void World::RunFrame(std::span<const InputEvent> events) {
    time.BeginFrame(devices.clock.Uptime());
    HandleInput(events);
    // A scene asked for by input is in place before this frame's hooks run; the second call below
    // serves requests made by the hooks.
    LoadRequestedScene();
    devices.web.DeliverReplies();
    WakeComponents();
    StartComponents();
    RunHook(&Component::OnFrame);
    routines.ResumeDue();
    RunHook(&Component::OnAnimate);
    RunHook(&Component::OnAfterAnimation);
    DestroyDoomedNodes();
    LoadRequestedScene();
}

void World::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) {
        return;
    }
    // Resuming comes through here too, so no press outlasts either change.
    input.CancelPresses();
    devices.audio.SetPaused(paused);
    for (size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (components[i]->isRunning) {
            components[i]->OnPaused(paused);
        }
    }
}

void World::Quit() {
    if (isPaused) {
        RunFrame();  // Or the time spent minimised would count neither as played nor as time away.
    }
    RunHook(&Component::OnQuit);
    // Saving comes last, so that it includes what the OnQuit hooks have written.
    devices.preferences.Save();
}

void World::HandleInput(std::span<const InputEvent> events) {
    for (const InputEvent& event : events) {
        if (requestedScene) {
            // The remaining events of the frame are dropped, not kept for the new scene.
            break;  // A double tap must not pay twice for one battle.
        }
        input.Handle(event);
    }
}

void World::LoadRequestedScene() {
    if (!requestedScene) {
        return;
    }
    // The request is cleared before the scene is built, so one made while loading survives until
    // the next call.
    const std::string name = *std::exchange(requestedScene, std::nullopt);
    for (const auto& top : topNodes) {
        if (!top->isPersistent) {
            top->Destroy();
        }
    }
    // The old scene is gone before the builder runs, so the new one cannot find its nodes by name.
    DestroyDoomedNodes();

    sceneName = name;
    isBuildingScene = true;
    scenes.at(name)(*this);
    isBuildingScene = false;

    // Waking waits until the whole scene is built, and listeners hear of the scene before its
    // components are started.
    WakeComponents();
    onSceneLoaded.Raise(name);
    StartComponents();
}

void World::WakeComponents() {
    // The size is read anew each time, so components added by a waking one are woken in this same
    // pass.
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (components[i]->stage == Component::Stage::New) {
            components[i]->CatchUp();
        }
    }
}

void World::StartComponents() {
    // A Start may activate objects that this pass has already left behind.
    for (bool anyStarted = true; std::exchange(anyStarted, false);) {
        for (size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
            Component& component = *components[i];
            if (component.stage == Component::Stage::Created && component.isRunning && !component.Node().IsDoomed()) {
                // Set before the call, so that the component is not started twice should Start
                // lead back here.
                component.stage = Component::Stage::Started;
                component.Start();
                anyStarted = true;
            }
        }
    }
}

// The count is taken beforehand, so components added by a hook wait for the next pass. Indexing
// stays valid when the vector grows, where an iterator would not.
void World::RunHook(void (Component::*hook)()) {
    for (size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (components[i]->isRunning && components[i]->stage == Component::Stage::Started) {
            (components[i]->*hook)();
        }
    }
}

void World::DestroyDoomedNodes() {
    while (!doomedNodes.empty()) {
        // Handlers may doom further nodes; these go into the emptied list and are taken in the
        // next round.
        for (const Ref<SceneNode>& node : std::exchange(doomedNodes, {})) {
            // The reference is empty if the node went with an ancestor earlier in the batch.
            if (node) {
                Dismantle(*node);
            }
        }
    }
}

void World::Dismantle(SceneNode& top) {
    const auto isInside = [&top](const Component* component) {
        const SceneNode* node = component->node;
        while (node != nullptr && node != &top) {
            node = node->parent;
        }
        return node != nullptr;
    };
    std::vector<Component*> leaving;
    std::ranges::copy_if(components, std::back_inserter(leaving), isInside);

    // All of them stop running before the first OnDestroyed is called.
    for (Component* component : leaving) {
        component->SetRunning(false);
    }
    for (Component* component : leaving) {
        // A component that was never woken is not told of its end.
        if (component->stage != Component::Stage::New) {
            component->OnDestroyed();
        }
    }
    for (const SceneNode* node : top.Subtree()) {
        routines.StopAllOf(*node);
    }
    // Must come before the nodes are freed, since the list holds plain pointers and isInside reads
    // each component's node.
    std::erase_if(components, isInside);
    auto& siblings = top.parent != nullptr ? top.parent->children : topNodes;
    // Frees the whole subtree, so top must not be used after this.
    siblings.erase(std::ranges::find(siblings, &top, &std::unique_ptr<SceneNode>::get));
}

}  // namespace clicker
