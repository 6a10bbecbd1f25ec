/*
 * Runs an egg's life from landing to chick. The trip raises flags that OnUpdate turns into the
 * next stage, the last one being StartHatch, which starts the clock and casts the landing spell.
 * When the clock is due, HatchAnimoatEnd releases the hatching spell, waits for the animation,
 * makes the chick and gives the egg back to the pool.
 */
#include "shop/farm/egg_mode.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/config/constants.h"
#include "data/save/saved_game.h"
#include "engine/engine.h"
#include "shop/farm/payouts.h"
#include "shop/farm/spells.h"
#include "shop/layer.h"
#include "shop/tutorial_talk.h"

namespace OrvModel {
namespace {

constexpr int kHatchMilliseconds = 800;
/// A reading of the hatch clock at which every egg is due.
constexpr float kTutorialHeadStart = 100000;

struct EggClips {
    std::string_view idle;
    std::string_view hatch;
};

constexpr int kFirstEggId = 1001;
constexpr std::array<EggClips, 8> kClips{{
    {"ptdan_idle", "ptdan"},
    {"lqdan_idle", "lqdan"},
    {"pidan_idle", "pidan"},
    {"sydan_idle", "sydan"},
    {"jindan_idle", "jindan"},
    {"lmdan_idle", "lmdan"},
    {"tiedan_idle", "tiedan"},
    {"gkdan_idle", "gkdan"},
}};

/// Null for a kind that has no clips of its own.
const EggClips* ClipsOf(int eggId) {
    // Ids 1001 to 1008 map to entries 0 to 7, so 1003 plays the "pidan" clips.
    const bool isKnown = eggId >= kFirstEggId && eggId - kFirstEggId < std::ssize(kClips);
    return isKnown ? &kClips[static_cast<std::size_t>(eggId - kFirstEggId)] : nullptr;
}

}  // namespace

void EggMode::OnCreate() {
    modeAnimation = Owner().Get<engine::Rig>();
}

void EggMode::OnStart() {
    ReCd = ConstantFloat(ConstantId::EggTapBonus);
}

void EggMode::Init(const Record<Egg>& kind, int spellId, StaffMng& farm) {
    EggConfig = kind;
    spellId_ = spellId;
    CurSpellConfig = FindSpell(spellId);
    CurStaffMng = &farm;
    CurOnlyId = farm.EggOnlyId++;

    // Pooled eggs bring old flags along. This also clears t_fuHuaTime, so a tutorial egg must be
    // marked after Init.
    m_isHatch = t_fuHuaTime = m_inFuhuaChi = m_isMoveDaoDa = false;
    m_hatchTime = m_reCd = 0;
    SpellEffectTime = 1;

    ShowGlow(spellId != EggSpell::None);
    if (const EggClips* clips = ClipsOf(kind->Id)) {
        modeAnimation->Play(clips->idle);
    }
}

void EggMode::OnClickReCdEvet() {
    m_reCd = ReCd;
    PayForTap(Owner());
}

void EggMode::OnUpdate() {
    if (m_isHatch) {
        // The spell's factor speeds up frame time but not the tap bonus: at factor 2, a frame of
        // 0.02 and a bonus of 1 add 1.04.
        m_hatchTime += engine::FrameTime() * SpellEffectTime + std::exchange(m_reCd, 0.0F);
        // Despite its name, IncubationSpeed is a duration: 30 with a farm factor of 0.5 is due at
        // 15.
        if (m_hatchTime >= EggConfig->IncubationSpeed * CurStaffMng->AddCuiDanSpeed) {
            m_hatchTime = 0;
            // Cleared before the animation, so that the egg neither hatches twice nor counts as a
            // neighbour meanwhile.
            m_isHatch = false;
            HatchAnimoatEnd().Coroutine();
        }
    }
    if (std::exchange(m_inFuhuaChi, false)) {
        FuHuaQuInScane();
    }
    if (std::exchange(m_isMoveDaoDa, false)) {
        StartHatch();
    }
}

void EggMode::StartHatch() {
    // Must come before CastLandingSpell, which may move the clock ahead itself.
    m_hatchTime = t_fuHuaTime ? kTutorialHeadStart : 0;
    m_isHatch = true;
    Owner().SetLayer(Layer::Egg);
    CastLandingSpell();
}

OrvVoid EggMode::HatchAnimoatEnd() {
    modeAnimation->Clear();
    ReleaseSpell();
    if (const EggClips* clips = ClipsOf(EggConfig->Id)) {
        modeAnimation->Play(clips->hatch);
    }
    co_await Pause(kHatchMilliseconds);
    // The chick takes its place and spell from the egg, so it is made before the egg is pooled.
    StartHatchCreateChick();
    OnDestroy(true);
}

void EggMode::StartHatchCreateChick() {
    if (t_fuHuaTime && UnitFactory::IsTutorialRunning() && !UnitFactory::State().IsSend15) {
        RequestTalk(TutorialTalk::FirstChick);
        UnitFactory::State().IsSend15 = true;
    }
    const int spellId = CurSpellConfig ? CurSpellConfig->Id : EggSpell::None;
    CurStaffMng->CreateChick(EggConfig->ChickId, false, Owner().Position(), spellId);
}

void EggMode::SellFlyGlob() {
    PayForSale(Owner(), EggConfig->Price);
}

void EggMode::ChangEgg(int eggId) {
    // Copied now, because OnDestroy gives this egg back to the pool before the new one is placed.
    const engine::Vec3 spot = Owner().Position();
    OnDestroy(true);
    CurStaffMng->CreateEgg(eggId, EggSpell::None, true, spot);
    UnitFactory::SetFHChiInfo(eggId, EggSpell::None, true);
}

// Without `isZhuDong` the egg stays where it is with its clock stopped.
void EggMode::OnDestroy(bool isZhuDong) {
    m_isHatch = false;
    if (isZhuDong) {
        CurStaffMng->DeEgg(EggConfig->Id, CurOnlyId, spellId_);
        LeaveCarrier();
        ReturnToPool();
    }
}

}  // namespace OrvModel
