// Runs the routines of a world.
#pragma once

#include <memory>
#include <vector>

#include "platform/ref.h"
#include "platform/routine.h"

namespace clicker {

class SceneNode;

// A routine that has been started.
class RunningRoutine final : public Referent {
public:
    RunningRoutine(Routine routine, const SceneNode& owner) : routine(std::move(routine)), owner(&owner) {}

    // From inside the routine, this lets the current step finish.
    void Stop() {
        owner = nullptr;
        CutReferences();
    }

private:
    friend class RoutineScheduler;

    Routine routine;
    const SceneNode* owner;  // Null once it has ended.
    uint64_t waitBeganInFrame = 0;
    double waitBeganAtGameTime = 0;
};

// Tests true for as long as its routine has neither finished nor been stopped.
using RoutineHandle = Ref<RunningRoutine>;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& time) : time(time) {}

    // Runs the first step at once.
    RoutineHandle Start(Routine routine, const SceneNode& owner);
    void StopAllOf(const SceneNode& owner);
    void ResumeDue();

private:
    bool IsDue(const RunningRoutine& running) const;
    void Step(RunningRoutine& running);

    const FrameClock& time;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace clicker
