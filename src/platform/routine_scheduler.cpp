#include "platform/routine_scheduler.h"

namespace clicker {

RoutineHandle RoutineScheduler::Start(Routine routine, const SceneNode& owner) {
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner));
    Step(running);
    return running;
}

void RoutineScheduler::StopAllOf(const SceneNode& owner) {
    for (const auto& running : routines) {
        if (running->owner == &owner) {
            running->Stop();
        }
    }
}

void RoutineScheduler::ResumeDue() {
    // By index: a step may start further routines, and those have had their step for this frame.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (IsDue(*routines[i])) {
            Step(*routines[i]);
        }
    }
    // Only here is it certain that none of them is in the middle of a step.
    std::erase_if(routines, [](const auto& running) { return running->owner == nullptr; });
}

bool RoutineScheduler::IsDue(const RunningRoutine& running) const {
    return running.owner != nullptr && running.waitBeganInFrame != time.Frame() &&
           running.routine.frame.promise().isDue(time, running.waitBeganAtGameTime);
}

void RoutineScheduler::Step(RunningRoutine& running) {
    running.waitBeganInFrame = time.Frame();
    running.waitBeganAtGameTime = time.GameTime();
    running.routine.frame.resume();
    if (running.routine.frame.done()) {
        running.Stop();
    }
}

}  // namespace clicker
