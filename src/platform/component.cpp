/*
 * Turns changes of a component or its object into hook calls. CatchUp compares the present state
 * with the stage reached and runs what is due, so calling it again without a change does nothing.
 */
#include "platform/component.h"

#include "platform/world.h"

namespace clicker {

World& Component::GetWorld() const {
    return node->GetWorld();
}

const Devices& Component::Device() const {
    return GetWorld().devices;
}

FrameClock& Component::Time() const {
    return GetWorld().time;
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    CatchUp();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node->IsActiveInHierarchy()) {
        Logger().Error("A routine cannot start on the inactive object {}", node->Name());
        return {};
    }
    return GetWorld().routines.Start(std::move(routine), *node);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) {
        handle->Stop();
    }
    handle = {};
}

void Component::CatchUp() {
    // Hooks wait for a CatchUp after the scene is built.
    if (GetWorld().isBuildingScene) {
        return;
    }
    const auto isObjectLive = [this] { return node->IsActiveInHierarchy() && !node->IsDoomed(); };
    if (stage == Stage::New && isObjectLive()) {
        // Keeps a CatchUp caused by OnCreated itself from creating twice or enabling too early.
        // The object's state is read again below, since OnCreated may have changed it.
        stage = Stage::Creating;
        OnCreated();
        stage = Stage::Created;
    }
    SetRunning(stage >= Stage::Created && isEnabled && isObjectLive());
}

void Component::SetRunning(bool running) {
    // Recorded before the hook runs, so a nested call sees the new state.
    if (std::exchange(isRunning, running) == running) {
        return;
    }
    if (running) {
        OnEnabled();
    } else {
        OnDisabled();
    }
}

}  // namespace clicker
