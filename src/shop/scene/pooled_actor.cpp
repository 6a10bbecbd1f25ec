/*
 * Ending a life replaces the `Life` object that `Pause` ties its waits to, so no wait from before
 * outlasts the return.
 */
#include "shop/scene/pooled_actor.h"

#include "core/time/delay.h"
#include "engine/tween/tween.h"

namespace OrvModel {

OrvTask<> PooledActor::Pause(std::int64_t milliseconds) const {
    return Delay(&*life_, milliseconds);
}

void PooledActor::ReturnToPool() {
    life_.emplace();
    engine::StopTweens(Owner());
    ChildMonsterPools::Instance().SetPools(Owner().Name(), Owner());
}

}  // namespace OrvModel
