#pragma once

#include <functional>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/behaviour.h"

namespace OrvModel {

/// Runs `action` in a later frame, once the time has passed, unless `owner` is gone by then. It is how the
/// stand-ins take their time, as a real service would.
inline void After(engine::Behaviour& owner, float seconds, std::function<void()> action) {
    owner.StartRoutine([due = engine::TimeSinceStart() + seconds, action = std::move(action)] {
        const bool isDue = engine::TimeSinceStart() > due;
        if (isDue) {
            action();
        }
        return !isDue;
    });
}

}  // namespace OrvModel
