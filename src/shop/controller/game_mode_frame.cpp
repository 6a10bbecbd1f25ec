// The shop controller's frame step: its clocks and the player's taps.

#include <array>

#include "engine/base/random.h"
#include "engine/device/pointer.h"
#include "engine/engine.h"
#include "engine/scene/collider.h"
#include "engine/ui/hit_test.h"
#include "services/audio/sounds.h"
#include "shop/controller/game_mode_component.h"
#include "shop/farm/chileck_mode.h"
#include "shop/farm/egg_mode.h"
#include "shop/layer.h"

namespace OrvModel {
namespace {

constexpr float kSpecialEventSeconds = 300;
// These are called below without an object, as plain functions, so an entry has to be a static
// member that takes no arguments.
constexpr std::array kSpecialEvents{&GameModeComponent::ShowEventUI, &GameModeComponent::ShowTalkEventUI,
                                    &GameModeComponent::ShowDilogueEventUI};

constexpr float kTapReach = 200;

void ShowHint(ConstantId first, ConstantId last) {
    Game::EventSystem().Run(EventIdType::PiaoZiEvent, RandomConstantText(first, last));
}

}  // namespace

// The queue and the special clocks advance even while the pointer is over a view. The idle clock
// and the taps do not, because they come after that return.
void GameModeComponent::Update() {
    if (!m_isOpen) {
        return;
    }
    if (m_guKeMng) {
        m_guKeMng->Update();
    }
    // When a special event fires in this frame it clears both flags, so the countdown called next
    // returns at once and the visit cannot start on top of the event.
    if (t_teShuEvent) {
        RunSpecialEventClock();
        RunRichCustomerCountdown();
    }

    const engine::Pointer& pointer = engine::GetPointer();
    if (IsPointerOverUI(pointer.Position())) {
        return;
    }
    m_isXZTime = true;
    if (!pointer.WasReleased()) {
        m_xzTime += engine::FrameTime();
        if (m_xzTime > static_cast<float>(m_xianZhiJianGe)) {
            XianZhiTimeEvent();
        }
    } else if (ResolveTap(pointer.Position())) {
        // A tap that hits nothing also resolves to true and restarts the idle clock. A tap on the
        // piggy bank resolves to false and leaves the clock as it was.
        m_xzTime = 0;
        m_isXZTime = false;
    }
}

bool GameModeComponent::IsPointerOverUI(engine::Vec2 screenPoint) {
    try {
        return engine::IsPointerOverUI(screenPoint);
    } catch (...) {
        Log::Debug("the ray cast against the views failed");
        throw;
    }
}

// The layers are tried in this order and the first one hit takes the tap, so a counter coin wins
// over a hen on the same ray, whichever is nearer.
bool GameModeComponent::ResolveTap(engine::Vec2 screenPoint) {
    const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(screenPoint);
    const auto hitOn = [&ray](int layer) { return engine::Raycast(ray, kTapReach, engine::MaskOf(layer)); };

    if (hitOn(Layer::CounterCoin)) {
        OnClickYuanBaoMain();
    } else if (hitOn(Layer::PiggyBank)) {
        Game::EventSystem().Run(EventIdType::SetCunQianGuanEvent, 0, true);
        return false;
    } else if (const auto hen = hitOn(Layer::Hen)) {
        hen->Get<ChileckMode>()->OnClickReCdEvet();
        PlayHenCall();
    } else if (const auto egg = hitOn(Layer::Egg)) {
        egg->Get<EggMode>()->OnClickReCdEvet();
    } else if (hitOn(Layer::RichCustomer)) {
        tuHaoClass->CreateMoney();
    } else if (const auto coin = hitOn(Layer::LooseCoin)) {
        coin->Get<MoneyMode>()->JieSuan();
    }
    return true;
}

void GameModeComponent::XianZhiTimeEvent() {
    m_xzTime = 0;
    m_isXZTime = false;
    ShowHint(ConstantId::FirstIdleHint, ConstantId::LastIdleHint);
}

// t_tuHaoReadyAction and the elapsed countdown time survive the event. ReChuFa uses the flag to
// switch the countdown on again, which then goes on from where it stopped.
void GameModeComponent::RunSpecialEventClock() {
    t_jianGeTime += engine::FrameTime();
    if (t_jianGeTime > kSpecialEventSeconds) {
        t_jianGeTime = 0;
        t_teShuEvent = t_tuHaoSaQianEvent = false;
        const int drawn = engine::GetRandom().Int(0, std::ssize(kSpecialEvents));
        kSpecialEvents[static_cast<std::size_t>(drawn)]();
    }
}

void GameModeComponent::RunRichCustomerCountdown() {
    if (!t_tuHaoSaQianEvent) {
        return;
    }
    t_tuHaoSaQianTime += engine::FrameTime();
    if (t_tuHaoSaQianTime > static_cast<float>(t_tuHaoAction)) {
        // Clearing t_teShuEvent halts the special clock for the length of the visit;
        // GoToTeShuEvent hides the visitor and sets it again.
        t_tuHaoReadyAction = t_teShuEvent = t_tuHaoSaQianEvent = false;
        tuHaoClass->Owner().SetActive(true);
        tuHaoClass->ReMovePath();
        ShowHint(ConstantId::FirstRichCustomerHint, ConstantId::LastRichCustomerHint);
    }
}

void GameModeComponent::ReChuFa() {
    t_teShuEvent = true;
    t_tuHaoSaQianEvent = t_tuHaoSaQianEvent || t_tuHaoReadyAction;
    t_jieShouDingDan = 0;
}

void GameModeComponent::GoToTeShuEvent() {
    t_teShuEvent = true;
    tuHaoClass->Owner().SetActive(false);
}

// With a length of 10 the elapsed time is set to 10, so while the special clock runs, the next
// frame's step takes it past the limit and he enters.
void GameModeComponent::TuHaoJinChangEvent() {
    t_tuHaoSaQianEvent = t_tuHaoReadyAction = true;
    t_tuHaoSaQianTime = static_cast<float>(t_tuHaoAction);
}

void GameModeComponent::SetTuHaoPos(engine::Vec3 position) {
    tuHaoClass->Owner().SetPosition(position);
}

void GameModeComponent::CardRequestEvent() {
    Farm().RandDeEggEvent();
}

}  // namespace OrvModel
