#pragma once

#include "core/async/orv_void.h"
#include "shop/scene/pooled_actor.h"

namespace OrvModel {

class TuHaoClass;

/// A coin. Its layer tells its role: an order's payment on the counter, a loose one that the rich customer
/// has dropped, or one that is only flying away. It goes back to the pool at the end of its flight.
class MoneyMode final : public PooledActor {
public:
    /// A coin from the pool, as good as new.
    static MoneyMode& Take(engine::SceneObject& parent, engine::Vec3 position, int value, int layer);

    int MoneyValue = 0;
    /// Who keeps this coin on his list while it lies loose.
    engine::Handle<TuHaoClass> droppedBy;

    /// Restores its size.
    void Revoid();
    /// Draws the coin, and takes taps on it, this far from its position in the shop, in world units.
    void LieBeside(engine::Vec2 offset);
    /// Scatters it a little and, with `isFly`, lets it fly away.
    void RandMove(bool isFly);
    /// Flies to `top`, shrinking.
    void MoveRtop(engine::Vec3 top);
    /// Flies off the screen after a moment.
    OrvVoid FlyAnimoatEnd();
    /// "Settling up": the player's tap on a loose coin.
    void JieSuan();
};

}  // namespace OrvModel
