#pragma once

#include "core/async/orv_void.h"
#include "engine/rig/rig.h"
#include "shop/scene/pooled_actor.h"

namespace OrvModel {

class GuKeMng;

enum class GuKeTyp { Stand = 0, Move = 1, Buy = 2, GoBack = 3 };

/// A customer ("gu ke"), let in by `GuKeMng`: queues, orders one dish at the counter, and walks out.
class GuKeMode final : public PooledActor {
public:
    int GuKeOnlyId = -1;
    GuKeTyp CurGuKeTyp = GuKeTyp::Stand;
    /// The chance, in percent, of asking for a dish that is unlocked.
    int MenuGaiLv = 0;
    int MenuId = 0;
    bool isWoMan = true;
    engine::Handle<GuKeMng> CurGuKeMen;

    /// Walks to a slot of the queue; there it waits if `type` is set, and orders if not.
    void MoveTarget(engine::Vec3 nextPos, float time, bool type);
    void StandType();
    /// Begins to order.
    void StartHatch();

    /// "Deal done": leaves with the dish.
    void JiaoYiOk();
    /// "Deal failed": leaves without.
    void JiYiShiBai();
    void EndOndes() { ReturnToPool(); }
    const engine::Rig& Figure() const { return *modeAnimation; }

private:
    void OnCreate() override;

    /// "Arrive and buy".
    OrvVoid DaoDaBuy();
    int ChooseDish() const;
    OrvVoid GoToHome(int time, bool isOk);

    /// Moves the drawn figure, not the customer, to the side of its place.
    void StepAside(float worldUnits, float seconds);

    /// The child that carries the customer's rig.
    engine::ObjectHandle figure_;
    engine::Handle<engine::Rig> modeAnimation;
};

}  // namespace OrvModel
