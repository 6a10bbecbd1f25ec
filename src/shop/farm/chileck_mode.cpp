/*
 * Drives a hen's laying cycle. OnUpdate advances the clock while IsChanDan is set, and a due clock
 * calls CreateEggMode, which chooses between a spell's clutch, the tutorial's batch and a single
 * egg. Each of these ends in CreateEgg, which stops the clock until DaoDaBuy restarts it after the
 * laying animation. Room in the field is made before the eggs are laid.
 */
#include "shop/farm/chileck_mode.h"

#include <cmath>
#include <utility>

#include "core/components/entity.h"
#include "core/helpers/saturate.h"
#include "data/config/constants.h"
#include "data/save/saved_game.h"
#include "engine/engine.h"
#include "resources/asset_path_util.h"
#include "shop/chance.h"
#include "shop/farm/egg_mode.h"
#include "shop/farm/payouts.h"
#include "shop/farm/spells.h"
#include "shop/layer.h"

namespace OrvModel {
namespace {

constexpr int kLayMilliseconds = 1000;
constexpr int kTutorialEggs = 10;
constexpr Between<int> kClutchRoll{1, 100};

// In the nest's own space.
constexpr engine::Vec3 kLaidEggPosition{0, -9, 0};
constexpr engine::Vec3 kLaidEggScale{4};

}  // namespace

void ChileckMode::OnCreate() {
    childAnimation = Owner().Get<engine::Rig>();
}

void ChileckMode::OnStart() {
    ReCd = ConstantFloat(ConstantId::HenTapBonus);
    m_mangStr = ConstantText(ConstantId::CoopFullHint);
    m_chilckMangTime = ConstantFloat(ConstantId::CoopFullHintDelay);
}

void ChileckMode::Init(const Record<Chicken>& hen, StaffMng& farm) {
    chickenConfig = hen;
    m_configTime = hen->Time;
    CurStaffMng = &farm;
    CurChileckType = static_cast<ChileckType>(hen->Type);
    CurSpellConfig = FindSpell(hen->Spell);
}

void ChileckMode::LeaveNest() {
    IsChanDan = false;
    ReturnToPool();
    // She may be in the middle of a lay, whose end will not come now.
    if (childAnimation) {
        childAnimation->Play("idle");
    }
}

void ChileckMode::OnDestroyed() {
    const auto isHers = [this](const auto& nest) { return nest.second.Get() == this; };
    // The count tells whether she was still in a nest; a hen that had already left is not returned
    // to the pool a second time.
    if (std::erase_if(StaffMng::OnLineChileckModeDic(), isHers) > 0) {
        LeaveNest();
    }
}

void ChileckMode::OnClickReCdEvet() {
    // Assigned, not added: several taps before the next tick hurry her by one bonus, though each
    // one pays. A tap during a lay waits here until the clock runs again.
    m_reCd = ReCd;
    PayForTap(Owner());
}

void ChileckMode::OnUpdate() {
    if (IsChanDan) {
        m_chanDanTime += engine::FrameTime() + std::exchange(m_reCd, 0.0F);
        if (m_chanDanTime >= m_configTime) {
            CreateEggMode(chickenConfig->Material);
            m_chanDanTime = 0;
        }
    }
    if (m_isMang) {
        m_mangTime += engine::FrameTime();
        // A new lay clears m_isMang but not m_mangTime, so a delay already partly run counts
        // towards the next hint.
        if (m_mangTime > m_chilckMangTime) {
            m_isMang = false;
            m_mangTime = 0;
            Game::EventSystem().Run(EventIdType::PiaoZiEvent, m_mangStr);
        }
    }
}

void ChileckMode::CreateEggMode(int eggId) {
    m_isMang = false;
    const Record<Egg> kind = GetConfig<Egg>(eggId);
    const int capacity = UnitFactory::CurrentBuildingLevel(BuildingId::Field).effect;

    if (CurSpellConfig && chickenConfig->Target == kSpellOnLaying) {
        if (TryLayClutch(kind, capacity)) {
            return;
        }
    } else if (UnitFactory::IsTutorialRunning() && !UnitFactory::State().IsTeShuChanDan) {
        // The batch ignores the field's capacity. The saved flag set after it keeps it from being
        // laid again.
        for (int laid = 0; laid < kTutorialEggs; ++laid) {
            CreateEgg(kind, true);
        }
        UnitFactory::State().IsTeShuChanDan = true;
        return;
    }

    // With a capacity of 20 and 20 in the field, one goes and the new egg brings it back to 20.
    if (CurStaffMng->Population() >= capacity) {
        m_isMang = true;
        CurStaffMng->RandReChilckOrEgg(1);
    }
    CreateEgg(kind, false);
}

bool ChileckMode::TryLayClutch(const Record<Egg>& kind, int capacity) {
    const auto roll = static_cast<float>(kClutchRoll.Draw());
    // Probability is a fraction: 0.25 gives a limit of 25, so a roll of 25 lays the clutch and 26
    // falls back to a single egg.
    if (roll > CurSpellConfig->Probability * kClutchRoll.high) {
        return false;
    }
    const int clutch = SaturateCast<int>(std::ceil(CurSpellConfig->Value));
    // With 18 in the field, a clutch of 5 and a capacity of 20, 3 must go. An excess of 0 removes
    // nothing but still starts the hint, as the clutch fills the field exactly.
    const int excess = SaturateSub(SaturateAdd(CurStaffMng->Population(), clutch), capacity);
    if (excess >= 0) {
        CurStaffMng->RandReChilckOrEgg(excess);
        m_isMang = true;
    }
    for (int laid = 0; laid < clutch; ++laid) {
        CreateEgg(kind, false);
    }
    return true;
}

void ChileckMode::CreateEgg(const Record<Egg>& eggConfig, bool isNoviciate) {
    IsChanDan = false;
    childAnimation->Play("xiadan");
    DaoDaBuy().Coroutine();

    auto& egg = TakeActor<EggMode>(AssetPathUtil::GetEggModePath(eggConfig->Mode), *Owner().Parent());
    egg.Owner().SetLocalPosition(kLaidEggPosition);
    egg.Owner().SetLocalScale(kLaidEggScale);
    egg.Owner().SetLayer(Layer::Untappable);
    const int spellId = CurSpellConfig ? CurSpellConfig->Id : EggSpell::None;
    egg.Init(eggConfig, spellId, *CurStaffMng);
    // Has to follow Init, which clears this flag.
    egg.t_fuHuaTime = isNoviciate;
    egg.RandMove();
    CurStaffMng->AddEgg(eggConfig->Id, egg.CurOnlyId, spellId, egg);
}

OrvVoid ChileckMode::DaoDaBuy() {
    co_await Pause(kLayMilliseconds);
    childAnimation->Play("idle");
    IsChanDan = true;
}

}  // namespace OrvModel
