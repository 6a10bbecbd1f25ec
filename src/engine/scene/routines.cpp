/*
 * Runs step functions once a frame until they return false, marking ended ones by an empty owner
 * and erasing them in `Resume`.
 */
#include "engine/scene/routines.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

RoutineId Routines::Start(Behaviour& owner, std::function<bool()> step) {
    const RoutineId id = ++lastId_;
    routines_.push_back({id, &owner, std::move(step)});
    Advance(routines_.back());
    return id;
}

void Routines::Stop(RoutineId id) {
    // Only marked: this may be the routine that is running.
    if (const auto found = std::ranges::find(routines_, id, &Routine::id); found != routines_.end()) {
        found->owner = nullptr;
    }
}

void Routines::Resume() {
    for (Routine& routine : routines_) {
        // With ids up to 4 at `BeginFrame`, a routine started later gets 5 and waits for the next
        // frame, having had its first step in `Start`.
        if (routine.id <= lastDueId_ && routine.owner) {
            Advance(routine);
        }
    }
    routines_.remove_if([](const Routine& routine) { return !routine.owner; });
}

void Routines::Advance(Routine& routine) {
    bool goesOn = false;
    Guarded([&] { goesOn = routine.step(); });
    if (!goesOn) {
        routine.owner = nullptr;
    }
}

}  // namespace engine
