#pragma once

#include <functional>
#include <list>

#include "engine/scene/behaviour.h"

namespace engine {

/// The per-frame routines of a scene's behaviours. Owned by the scene.
class Routines {
public:
    RoutineId Start(Behaviour& owner, std::function<bool()> step);
    void Stop(RoutineId id);

    /// Called at the start of a frame: the routines that exist now are due a step in it.
    void BeginFrame() { lastDueId_ = lastId_; }
    void Resume();

private:
    struct Routine {
        RoutineId id;
        Handle<Behaviour> owner;
        std::function<bool()> step;
    };

    static void Advance(Routine& routine);

    // A list, because a step may start other routines while it runs.
    std::list<Routine> routines_;
    RoutineId lastId_ = 0;
    RoutineId lastDueId_ = 0;
};

}  // namespace engine
