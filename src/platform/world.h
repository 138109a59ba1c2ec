// The running game: its objects, its scenes and the order of a frame.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>

#include "platform/event.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/ui/input_router.h"

namespace clicker {

class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    World(const Devices& devices, uint32_t seed);

    const Devices devices;
    FrameClock time;
    Random random;
    // Passes the scene's name, after its components were created and enabled and before they start.
    Event<std::string> onSceneLoaded;

    void AddScene(const std::string& name, SceneBuilder build);
    // Replaces the current scene at the next point of the frame at which that is safe.
    void LoadScene(const std::string& name);
    const std::string& SceneName() const { return sceneName; }

    SceneNode& AddNode(std::string name);
    const std::vector<std::unique_ptr<SceneNode>>& TopNodes() const { return topNodes; }
    // Passes over inactive objects.
    SceneNode* FindNode(std::string_view name) const;

    // The components on active objects, oldest first, including those that have not been created yet.
    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (Component* component : components) {
            if (auto* match = dynamic_cast<T*>(component); match != nullptr && match->Node().IsActiveInHierarchy()) {
                found.push_back(match);
            }
        }
        return found;
    }

    template <typename T>
    T* Find() const {
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    float Volume() const { return volume; }
    // Limits the value to 0..1, and ignores one that is not a number.
    void SetVolume(float value);

    // Everything of a frame but its drawing.
    void RunFrame(std::span<const InputEvent> events = {});
    // No frames are run during a pause; the first one afterwards accounts for its real time.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    // Runs the quit hooks and saves for the last time.
    void Quit();

    bool IsTakingText() const { return input.IsTakingText(); }

private:
    friend class Component;
    friend class SceneNode;

    void HandleInput(std::span<const InputEvent> events);
    void LoadRequestedScene();
    void WakeComponents();
    void StartComponents();
    void RunHook(void (Component::*hook)());
    void DestroyDoomedNodes();
    void Dismantle(SceneNode& top);

    std::map<std::string, SceneBuilder> scenes;
    std::string sceneName;
    std::optional<std::string> requestedScene;
    bool isBuildingScene = false;
    bool isPaused = false;
    float volume = 1;

    std::vector<std::unique_ptr<SceneNode>> topNodes;
    std::vector<Component*> components;  // Oldest first. Hooks add to it, so it is walked by index.
    std::vector<Ref<SceneNode>> doomedNodes;
    RoutineScheduler routines{time};
    InputRouter input{*this};
};

}  // namespace clicker
