/*
 * Runs a pooled coin from its placing to its return to the pool. `Take` resets what an earlier use
 * left behind; a flight then goes from `FlyAnimoatEnd` through `MoveRtop`, whose finished tween
 * calls `ReturnToPool`. The layer doubles as state: a flight makes the coin `Untappable`, so
 * `JieSuan` turns down a second tap.
 */
#include "shop/coins/money_mode.h"

#include "core/events/event_system.h"
#include "core/game.h"
#include "data/save/saved_game.h"
#include "engine/scene/collider.h"
#include "engine/tween/tween.h"
#include "shop/chance.h"
#include "shop/coins/tu_hao_class.h"
#include "shop/layer.h"

namespace OrvModel {
namespace {

constexpr char kCoinTemplate[] = "Bundles/Mode/yuanBao";
constexpr char kCoinName[] = "yuanBao";
constexpr engine::Vec3 kCoinScale{1.2F, 1.2F, 1};

constexpr Spread kScatter{{-2, 1.5F}, {-0.8F, -0.1F}};
constexpr Between<float> kScatterSeconds{0.5F, 1.5F};

constexpr int kLingerMilliseconds = 500;
constexpr engine::Vec3 kOffScreen{10, 25, 0};
constexpr Between<float> kFlightSeconds{1, 2.7F};

}  // namespace

MoneyMode& MoneyMode::Take(engine::SceneObject& parent, engine::Vec3 position, int value, int layer) {
    engine::SceneObject& object = ChildMonsterPools::Instance().GetPools(kCoinTemplate, kCoinName);
    object.SetParent(parent);
    object.SetPosition(position);
    object.SetLayer(layer);
    MoneyMode& coin = *object.Get<MoneyMode>();
    coin.LieBeside(engine::Vec2(0));
    coin.MoneyValue = value;
    coin.droppedBy = nullptr;
    coin.Revoid();
    return coin;
}

void MoneyMode::LieBeside(engine::Vec2 offset) {
    // The picture is a child of the scaled coin, so the scale is divided out: 0.6 world units
    // become 0.5 locally, which the scale of 1.2 turns back into 0.6.
    const engine::Vec2 local = offset / engine::Vec2(kCoinScale);
    Owner().Find("picture")->SetLocalPosition({local, 0});
    Owner().Get<engine::Collider>()->offset = local;
}

void MoneyMode::Revoid() {
    Owner().SetLocalScale(kCoinScale);
}

void MoneyMode::RandMove(bool isFly) {
    if (UnitFactory::State().CurScaneType == ScaneType::Main) {
        // A coin at x = 3 ends between 1 and 4.5, and 0.1 to 0.8 lower than it was.
        const engine::Vec3 target = kScatter.DrawAround(Owner().Position());
        engine::Tween::Move(Owner(), target, kScatterSeconds.Draw()).Play();
    }
    if (isFly) {
        FlyAnimoatEnd().Coroutine();
    }
}

void MoneyMode::MoveRtop(engine::Vec3 top) {
    Owner().SetLayer(Layer::Untappable);
    // A scatter that still runs would pull the coin against the flight.
    engine::StopTweens(Owner());
    // Both tweens share one duration, so the coin reaches size zero just as it arrives.
    const float seconds = kFlightSeconds.Draw();
    engine::Tween::Scale(Owner(), engine::Vec3(0), seconds).Play();
    engine::Tween::Move(Owner(), top, seconds).OnComplete([this] { ReturnToPool(); }).Play();
}

OrvVoid MoneyMode::FlyAnimoatEnd() {
    Owner().SetLayer(Layer::Untappable);
    co_await Pause(kLingerMilliseconds);
    MoveRtop(kOffScreen);
}

void MoneyMode::JieSuan() {
    if (Owner().Layer() != Layer::LooseCoin) {
        return;
    }
    // Off the list first, or a later `Collect` could pay for this coin again.
    if (droppedBy) {
        droppedBy->Forget(*this);
    }
    FlyAnimoatEnd().Coroutine();
    Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, MoneyValue);
}

}  // namespace OrvModel
