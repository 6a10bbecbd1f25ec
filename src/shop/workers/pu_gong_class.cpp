/*
 * Runs a worker's animations as timed routines that raise an event when a step is done. A separate
 * cycle alternates between a count in `OnUpdate` and a pause in `PlayCuiShengAction`.
 */
#include "shop/workers/pu_gong_class.h"

#include "core/events/event_system.h"
#include "core/game.h"
#include "core/time/delay.h"
#include "engine/scene/scene_object.h"

namespace OrvModel {
namespace {

constexpr int kNetSwingMilliseconds = 800;
constexpr float kUrgingSeconds = 10;
constexpr int kBreathMilliseconds = 1800;

}  // namespace

void PuGongClass::OnCreate() {
    modeAnimation = Owner().Get<engine::Rig>();
}

// The list is taken by value because the routine outlives the call. Ids are handled in turn, each
// after both waits; an empty list goes straight to idle.
OrvVoid PuGongClass::ZhuaJiAction(std::vector<int> idList) {
    for (const int onlyId : idList) {
        modeAnimation->Play("employees2_move1");
        co_await Delay(this, FuHuaTime);
        modeAnimation->Play("employees2_move2");
        co_await Delay(this, kNetSwingMilliseconds);
        Game::EventSystem().Run(EventIdType::UpChieckEvent, onlyId);
    }
    Log::Debug("---------抓鸡结束 下一步");
    modeAnimation->Play("employees2_idle");
}

OrvVoid PuGongClass::ZhaJiAction() {
    modeAnimation->Play("idle2");
    co_await Delay(this, ZhaJiTime);
    modeAnimation->Play("idle3");
    Game::EventSystem().Run(EventIdType::ZhaJiOverOkEvent);
}

void PuGongClass::OnUpdate() {
    if (!m_isCuiShengAnimation || CurPuGongType != PuGongType::CuiShengNpc) {
        return;
    }
    m_cuiShengTime += engine::FrameTime();
    if (m_cuiShengTime >= kUrgingSeconds) {
        // Cleared until the routine sets it again, so no second one starts during the pause. One
        // round takes about 10 + 1.8 = 11.8 s.
        m_isCuiShengAnimation = false;
        m_cuiShengTime = 0;
        PlayCuiShengAction().Coroutine();
    }
}

OrvVoid PuGongClass::PlayCuiShengAction() {
    modeAnimation->Clear();
    modeAnimation->Play("employees1_idle");
    co_await Delay(this, kBreathMilliseconds);
    modeAnimation->Play("employees1_move");
    m_isCuiShengAnimation = true;
}

}  // namespace OrvModel
