#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/async/task.h"
#include "engine/scene/behaviour.h"
#include "shop/scene/child_monster_pools.h"

namespace OrvModel {

/// The behaviour of an object that `ChildMonsterPools` recycles. Such an object has many lives, and nothing
/// that was begun in one of them may reach into the next.
class PooledActor : public engine::Behaviour {
protected:
    /// A wait for this life's routines: if the life is over by then, the routine ends there.
    OrvTask<> Pause(std::int64_t milliseconds) const;

    /// Ends this life, with its tweens and waits, and hands the object to the pool under its name.
    void ReturnToPool();

private:
    struct Life : engine::Tracked {};

    std::optional<Life> life_{std::in_place};
};

/// Takes an object of the template at `path` from the pool and puts it under `parent`.
template <class Actor>
Actor& TakeActor(const std::string& path, engine::SceneObject& parent) {
    engine::SceneObject& object = ChildMonsterPools::Instance().GetPools(path, path);
    object.SetParent(parent);
    return *object.GetOrAdd<Actor>();
}

}  // namespace OrvModel
