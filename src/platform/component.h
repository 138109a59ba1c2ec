// A piece of behaviour on a scene object, driven by the world through its hooks.
#pragma once

#include "platform/devices/devices.h"
#include "platform/ref.h"
#include "platform/routine_scheduler.h"

namespace clicker {

class DrawList;
class SceneNode;
class World;
struct Placement;

// Made by SceneNode::Add. A constructor only takes settings: the object and the world are there from OnCreated on.
class Component : public Referent {
public:
    virtual ~Component() = default;

    SceneNode& Node() const { return *node; }
    World& GetWorld() const;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    // Runs the routine's first step at once. It ends when this component's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    // Clears the handle. One that is empty or whose routine has finished is harmless.
    static void StopRoutine(RoutineHandle& handle);

    // Adds what the component shows, if anything, at its object's place on the canvas.
    virtual void Draw(DrawList& /*list*/, const Placement& /*placement*/) const {}

protected:
    const Devices& Device() const;
    const Log& Logger() const { return Device().log; }
    Preferences& Store() const { return Device().preferences; }
    FrameClock& Time() const;

private:
    friend class SceneNode;
    friend class World;

    // Once, when its object is first active.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before its first OnFrame.
    virtual void Start() {}
    virtual void OnFrame() {}
    virtual void OnAnimate() {}
    virtual void OnAfterAnimation() {}
    virtual void OnDisabled() {}
    // Only if it was created.
    virtual void OnDestroyed() {}
    virtual void OnPaused(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Runs whichever of OnCreated, OnEnabled and OnDisabled a change of the component or its object has made due.
    void CatchUp();
    void SetRunning(bool running);

    enum class Stage { New, Creating, Created, Started };

    SceneNode* node = nullptr;
    Stage stage = Stage::New;
    bool isEnabled = true;
    bool isRunning = false;  // Between OnEnabled and OnDisabled.
};

}  // namespace clicker
