#pragma once

#include <string>

#include "core/async/orv_void.h"
#include "engine/rig/rig.h"
#include "shop/farm/staff_mng.h"
#include "shop/scene/pooled_actor.h"

namespace OrvModel {

/// The kinds of hen: plain, basketball, century egg, shark, gold, top hat, tin and fighter.
enum class ChileckType { puTongJi = 1, lanQiuJi, piDanJi, daShaJi, jinJi, liMaoJi, qinTianJi, zhanDouJi };

/// A hen in a nest, placed there by the farm store. She lays ("chan dan") on a clock that taps hurry, and
/// sells something from a full field to make room. Her clocks go with her into the pool and out again.
class ChileckMode final : public PooledActor {
public:
    int ChileckId = 0;
    Record<Chicken> chickenConfig;
    Record<Spell> CurSpellConfig;
    ChileckType CurChileckType = ChileckType::puTongJi;
    /// Whether the laying clock runs; it rests while she lays.
    bool IsChanDan = false;

    void Init(const Record<Chicken>& hen, StaffMng& farm);
    void LeaveNest();

    /// The player's tap.
    void OnClickReCdEvet();

    /// One lay, which may be several eggs.
    void CreateEggMode(int eggId);
    /// One egg. A tutorial egg hatches as soon as it lands.
    void CreateEgg(const Record<Egg>& eggConfig, bool isNoviciate);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    /// Rolls for her spell, and on a hit lays a whole clutch.
    bool TryLayClutch(const Record<Egg>& kind, int capacity);
    /// The rest after a lay.
    OrvVoid DaoDaBuy();

    engine::Handle<engine::Rig> childAnimation;
    engine::Handle<StaffMng> CurStaffMng;

    float m_chanDanTime = 0;
    float m_configTime = 0;
    /// The seconds that a tap is worth, and those not yet added to the clock.
    float ReCd = 0;
    float m_reCd = 0;

    // The message that the field is full ("mang"), which comes after a delay.
    bool m_isMang = false;
    float m_mangTime = 0;
    float m_chilckMangTime = 0;
    std::string m_mangStr;
};

}  // namespace OrvModel
