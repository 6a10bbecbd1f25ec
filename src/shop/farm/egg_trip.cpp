// An egg's way from the nest to its spot in the hatching field.

#include <utility>

#include "engine/tween/tween.h"
#include "shop/chance.h"
#include "shop/farm/egg_mode.h"

namespace OrvModel {
namespace {

using engine::Tween;

// Offsets added to the egg's own position, x range first and then y. An egg at (10, 5) rolls to an
// x between 8 and 11.5 and a y between 3.2 and 4.5, so it ends up below where it lay.
constexpr Spread kRollOut{{-2, 1.5F}, {-1.8F, -0.5F}};
constexpr Between<float> kRollOutSeconds{0.5F, 1.5F};
// Counted from the start of the roll, which takes 0.5 to 1.5 seconds, so the linger can end while
// the egg still rolls.
constexpr Between<int> kLingerMilliseconds{500, 999};

constexpr Spread kGathering{{-0.1F, 0.1F}, {-0.1F, 0.1F}};
constexpr Between<float> kGatheringSeconds{1.8F, 3};

constexpr char kCarrierTemplate[] = "Bundles/Mode/ke";
constexpr engine::Vec3 kSeatInCarrier{0, -1, 0};
constexpr Between<int> kCarrierTurns{3, 5};
constexpr float kFirstRideSeconds = 1.4F;
constexpr float kSecondRideSeconds = 2;

constexpr Between<float> kLandingSeconds{1, 3};

constexpr float kFullTurn = 360;
constexpr engine::Quat kUpright{1, 0, 0, 0};

// The carrier is set upright at the call, not when the returned tween plays, so a pooled carrier
// starts without the angle of its last ride.
Tween Spin(engine::SceneObject& carrier, float seconds) {
    // Whole turns from upright, so that the egg comes out standing.
    carrier.SetLocalRotation(kUpright);
    return Tween::Rotate(carrier, {0, 0, static_cast<float>(kCarrierTurns.Draw()) * kFullTurn}, seconds);
}

}  // namespace

void EggMode::RandMove() {
    const engine::Vec3 target = kRollOut.DrawAround(Owner().Position());
    Tween::Move(Owner(), target, kRollOutSeconds.Draw()).Play();
    PlayQiaoDa().Coroutine();
}

OrvVoid EggMode::PlayQiaoDa() {
    const int linger = kLingerMilliseconds.Draw();
    co_await Pause(linger);
    EggMovePos();
}

void EggMode::EggMovePos() {
    // It may still be rolling out.
    engine::StopTweens(Owner());
    const engine::Vec3 target = kGathering.DrawAround(CurStaffMng->FuDanInPos);
    Tween::Move(Owner(), target, kGatheringSeconds.Draw()).OnComplete([this] { SendStaffMng(); }).Play();
}

void EggMode::SendStaffMng() {
    const std::vector<engine::Vec3>& way = CurStaffMng->FuHuaInitPathList;
    engine::SceneObject& carrier = ChildMonsterPools::Instance().GetPools(kCarrierTemplate, kCarrierTemplate);
    m_keObj = &carrier;
    carrier.SetPosition(way.at(0));
    Tween spin = Spin(carrier, kFirstRideSeconds);
    Owner().SetParent(carrier);
    Owner().SetLocalPosition(kSeatInCarrier);

    engine::Sequence()
        .Append(std::move(spin))
        .Join(Tween::Move(carrier, way.at(1), kFirstRideSeconds))
        .OnComplete([egg = engine::Handle<EggMode>(this)] { egg->EggOneDaiMove(); })
        .Play();
}

void EggMode::EggOneDaiMove() {
    const std::vector<engine::Vec3>& way = CurStaffMng->FuHuaInitPathList;
    // Continues from way[1], where the first ride ended, to the third and fourth points; at()
    // throws on a shorter path. The ride ends by setting a flag, and the egg keeps its carrier
    // until LeaveCarrier.
    engine::Sequence()
        .Append(Tween::Path(*m_keObj, {way.at(2), way.at(3)}, kSecondRideSeconds).Eased(engine::Ease::Linear))
        .Join(Spin(*m_keObj, kSecondRideSeconds).Eased(engine::Ease::Linear))
        .OnComplete([egg = engine::Handle<EggMode>(this)] { egg->m_inFuhuaChi = true; })
        .Play();
}

void EggMode::FuHuaQuInScane() {
    LeaveCarrier();
    Owner().SetPosition(CurStaffMng->fu_initScaneObj->Position());
    const engine::Vec3 spot = CurStaffMng->RandomFieldPoint();
    Tween::Move(Owner(), spot, kLandingSeconds.Draw()).OnComplete([this] { m_isMoveDaoDa = true; }).Play();
}

void EggMode::LeaveCarrier() {
    // Emptying m_keObj makes a second call do nothing. The egg moves to the field's parent before
    // SetPools deactivates the carrier, and the carrier's tweens are stopped so that an old ride
    // can't pull it along under its next egg.
    if (const engine::ObjectHandle carrier = std::exchange(m_keObj, nullptr)) {
        Owner().SetParent(*CurStaffMng->FuHuaJiWoObj);
        Owner().SetLocalRotation(kUpright);
        engine::StopTweens(*carrier);
        ChildMonsterPools::Instance().SetPools(kCarrierTemplate, *carrier);
    }
}

}  // namespace OrvModel
