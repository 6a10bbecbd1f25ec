#pragma once

#include <cstddef>
#include <vector>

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

    /// How the customer is dressed: one of the template's looks, which differ in the colours of hair and
    /// clothes. A pooled copy keeps it until it is given another.
    std::size_t Look() const { return look_; }
    std::size_t LookCount() const { return looks_.size(); }
    void SetLook(std::size_t look);

private:
    void OnCreate() override;

    /// "Arrive and buy".
    OrvVoid DaoDaBuy();
    int ChooseDish() const;
    OrvVoid GoToHome(int time, bool isOk);

    /// Moves the drawn figure, not the customer, aside of its place.
    void StepAside(engine::Vec2 worldUnits, float seconds);

    /// The child that carries the customer's looks, each a rig of its own.
    engine::ObjectHandle figure_;
    std::vector<engine::Handle<engine::Rig>> looks_;
    std::size_t look_ = 0;
    /// The rig of the look shown.
    engine::Handle<engine::Rig> modeAnimation;
};

}  // namespace OrvModel
