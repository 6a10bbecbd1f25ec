#pragma once

#include "shop/farm/spells.h"
#include "shop/farm/staff_mng.h"
#include "shop/scene/pooled_actor.h"

namespace OrvModel {

/// A chick, made by the farm store. It waits in the hatching field until it is sold, or caught for an order
/// and sent to the kitchen.
class ChickMode final : public PooledActor {
public:
    int CurOnlyId = 0;
    Record<Chick> CurCickConfig;
    int SpellId = EggSpell::None;
    bool IsSuoDing = false;  ///< "Locked": reserved for the running order.
    bool IsChuLan = false;   ///< "Out of the pen": on its way to the kitchen.

    /// Begins a new life under the store's next unique number.
    void Init(const Record<Chick>& kind, int spellId, StaffMng& farm);
    /// Pops up from nothing.
    void Grow();

    bool IsSubstitute() const { return CurCickConfig->Id == kSubstituteChickId && SpellId != EggSpell::None; }

    void ChuLan();
    /// Pays its price.
    void SellFlyGlob();
    /// Takes it out of the field and, with `isZhuDong` ("on purpose"), out of the save as well. This is not
    /// the engine's destroy callback: quitting leaves the saved field alone.
    void OnDestroy(bool isZhuDong);

private:
    void OnUpdate() override;
    /// The walk.
    void HatchAnimoatEnd();
    /// The arrival.
    void OnStaffEvent();

    engine::Handle<StaffMng> CurStaffMng;
    bool m_isTwoDaoDa = false;  ///< It has arrived ("dao da"), which the next frame reports.
};

}  // namespace OrvModel
