/*
 * Takes a chick from its wait in the field to the kitchen. Init leaves it disabled, and ChuLan
 * enables it and starts the walk, whose end merely raises m_isTwoDaoDa. OnUpdate picks that flag
 * up, removes the chick from field and save, and then sends UpdateMenuEvent.
 */
#include "shop/farm/chick_mode.h"

#include <utility>

#include "core/events/event_system.h"
#include "core/game.h"
#include "engine/tween/tween.h"
#include "shop/farm/payouts.h"

namespace OrvModel {
namespace {

constexpr engine::Vec3 kChickScale{0.6F, 0.6F, 0};
constexpr float kGrowSeconds = 0.6F;
constexpr float kWalkSeconds = 5.5F;

}  // namespace

void ChickMode::Init(const Record<Chick>& kind, int spellId, StaffMng& farm) {
    CurCickConfig = kind;
    SpellId = spellId;
    CurStaffMng = &farm;
    CurOnlyId = farm.ChickOnlyId++;
    IsSuoDing = IsChuLan = m_isTwoDaoDa = false;
    Owner().SetLocalScale(kChickScale);
    // A full field is many chicks, and none needs a frame step until it walks.
    SetEnabled(false);
}

void ChickMode::Grow() {
    Owner().SetLocalScale(engine::Vec3(0));
    engine::Tween::Scale(Owner(), kChickScale, kGrowSeconds).Play();
}

void ChickMode::ChuLan() {
    Log::Debug("鸡出栏了");
    HatchAnimoatEnd();
}

void ChickMode::HatchAnimoatEnd() {
    IsChuLan = true;
    SetEnabled(true);
    engine::StopTweens(Owner());
    Owner().SetPosition(CurStaffMng->FuHuaOutPathList.at(0));
    // Stopping the tweens may have cut Grow short, so full size is set outright.
    Owner().SetLocalScale(kChickScale);
    engine::Tween::Path(Owner(), CurStaffMng->FuHuaOutPathList, kWalkSeconds)
        .Eased(engine::Ease::Linear)
        .OnComplete([this] { m_isTwoDaoDa = true; })
        .Play();
}

void ChickMode::OnUpdate() {
    if (std::exchange(m_isTwoDaoDa, false)) {
        OnStaffEvent();
    }
}

void ChickMode::OnStaffEvent() {
    Log::Debug("到达柜台");
    // The event below reads the kind and the spell after the chick has gone back to the pool, so
    // the return must leave both fields alone.
    OnDestroy(true);
    Game::EventSystem().Run(EventIdType::UpdateMenuEvent, CurCickConfig->Id, SpellId);
}

void ChickMode::SellFlyGlob() {
    PayForSale(Owner(), CurCickConfig->Price);
}

void ChickMode::OnDestroy(bool isZhuDong) {
    IsChuLan = false;
    CurStaffMng->ChickModeDic.erase(CurOnlyId);
    if (isZhuDong) {
        CurStaffMng->DeChick(CurCickConfig->Id, CurOnlyId, SpellId);
    }
    ReturnToPool();
}

}  // namespace OrvModel
