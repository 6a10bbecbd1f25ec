#pragma once

#include "core/async/orv_void.h"
#include "engine/rig/rig.h"
#include "shop/farm/staff_mng.h"
#include "shop/scene/pooled_actor.h"

namespace OrvModel {

/// An egg, made by a hen or by the farm store. It rolls out of the nest, rides a carrier into the hatching
/// field, hatches there on a clock that taps hurry, and becomes a chick. Its spell acts on its neighbours.
class EggMode final : public PooledActor {
public:
    int CurOnlyId = 0;
    Record<Egg> EggConfig;
    Record<Spell> CurSpellConfig;
    /// Whether the hatch clock runs. Only then can the egg be sold, or be anyone's neighbour.
    bool m_isHatch = false;
    /// The speed of that clock.
    float SpellEffectTime = 1;
    /// Laid for the tutorial, and so hatching at once.
    bool t_fuHuaTime = false;

    /// Begins a new life under the store's next unique number.
    void Init(const Record<Egg>& kind, int spellId, StaffMng& farm);

    /// Starts the trip into the field.
    void RandMove();
    void StartHatch();

    /// The player's tap.
    void OnClickReCdEvet();
    /// Pays its price.
    void SellFlyGlob();
    /// Gives its place to a plain egg of another kind.
    void ChangEgg(int eggId);
    /// Stops the clock and, with `isZhuDong` ("on purpose"), takes the egg out of the field and the save.
    /// This is not the engine's destroy callback: quitting leaves the saved field alone.
    void OnDestroy(bool isZhuDong);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // The stages of the trip, in order; see egg_trip.cpp.
    OrvVoid PlayQiaoDa();
    void EggMovePos();
    void SendStaffMng();
    void EggOneDaiMove();
    void FuHuaQuInScane();
    void LeaveCarrier();

    OrvVoid HatchAnimoatEnd();
    void StartHatchCreateChick();

    // See egg_spells.cpp.
    void ShowGlow(bool shown);
    void CastLandingSpell();
    void ReleaseSpell();
    /// Shows a coin that flies away and pays nothing.
    void CheckCreateMoney();
    /// Null when no other egg is hatching nearby.
    EggMode* NearestNeighbour() const;

    engine::Handle<StaffMng> CurStaffMng;
    engine::Handle<engine::Rig> modeAnimation;
    /// The spell as the saved slot has it, even if the table has lost that row.
    int spellId_ = 0;

    float m_hatchTime = 0;
    /// The seconds that a tap is worth, and those not yet added to the clock.
    float ReCd = 0;
    float m_reCd = 0;

    engine::ObjectHandle m_keObj;  ///< The carrier ("ke", a shell), while the egg rides it.
    bool m_inFuhuaChi = false;     ///< The carrier has reached the field.
    bool m_isMoveDaoDa = false;    ///< The egg has reached its spot.
};

}  // namespace OrvModel
