/*
 * Walks the customer through a visit and pays out the coins he drops. `ReMovePath` leads him in,
 * `MovePath` leads him out, and `StandIdle` ends the visit with `GoToTeShuEvent`; the end of each
 * walk starts the next step. Taps drop coins only while `m_saiQian` is set, which lasts for both
 * walks.
 */
#include "shop/coins/tu_hao_class.h"

#include <utility>

#include "core/events/event_system.h"
#include "core/game.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "shop/chance.h"
#include "shop/layer.h"

namespace OrvModel {
namespace {

constexpr float kWalkSeconds = 7.5F;
constexpr engine::Vec3 kFacingLeft{-0.4F, 0.4F, 0.4F};
constexpr engine::Vec3 kFacingRight{0.4F};

constexpr Between<int> kCoinsPerTap{1, 3};
constexpr int kCoinValue = 5;
constexpr std::size_t kMostCoinsLying = 80;
constexpr float kCollectionSeconds = 60;

engine::Tween Walk(engine::SceneObject& walker, engine::Vec3 facing, const std::vector<engine::Vec3>& way) {
    engine::StopTweens(walker);
    walker.SetLocalScale(facing);
    return engine::Tween::Path(walker, way, kWalkSeconds).Eased(engine::Ease::Linear);
}

}  // namespace

void TuHaoClass::InStart() {
    modeAnimation = Owner().Get<engine::Rig>();
    if (!PathList.empty()) {
        // Reverses the way without its first point: A, B, C gives C, B. The list must not be empty
        // here, as `std::prev` would then leave its range.
        repathList.assign(PathList.rbegin(), std::prev(PathList.rend()));
    }
}

void TuHaoClass::ReMovePath() {
    m_saiQian = true;
    // Runs on the first visit; later ones reuse the rig and the reversed way, so a change to
    // `PathList` after that does not alter his way in.
    if (!modeAnimation) {
        InStart();
    }
    modeAnimation->Play("idle");
    Walk(Owner(), kFacingLeft, repathList).OnComplete([this] { MovePath(); }).Play();
}

void TuHaoClass::MovePath() {
    Walk(Owner(), kFacingRight, PathList).OnComplete([this] { StandIdle(); }).Play();
}

void TuHaoClass::StandIdle() {
    modeAnimation->Play("idle2");
    m_saiQian = false;
    Game::EventSystem().Run(EventIdType::GoToTeShuEvent);
}

void TuHaoClass::CreateMoney() {
    if (!m_saiQian) {
        return;
    }
    // Checked before dropping: with 80 coins listed a tap still adds up to 3, so 83 can lie about.
    // From 81 on, a tap collects them instead.
    if (MoneyModeList.size() > kMostCoinsLying) {
        Collect();
        return;
    }
    for (int left = kCoinsPerTap.Draw(); left > 0; --left) {
        MoneyMode& coin = MoneyMode::Take(*yuanBaoObj, Owner().Position(), kCoinValue, Layer::LooseCoin);
        coin.droppedBy = this;
        coin.RandMove(false);
        MoneyModeList.emplace_back(&coin);
    }
}

void TuHaoClass::Forget(const MoneyMode& coin) {
    std::erase_if(MoneyModeList, [&coin](const auto& listed) { return listed.Get() == &coin; });
}

void TuHaoClass::Collect() {
    int sum = 0;
    // The list is emptied before the coins fly off, so none can be counted in two collections.
    for (const engine::Handle<MoneyMode>& coin : std::exchange(MoneyModeList, {})) {
        if (coin) {
            sum += coin->MoneyValue;
            coin->FlyAnimoatEnd().Coroutine();
        }
    }
    Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, sum);
}

void TuHaoClass::OnUpdate() {
    if (MoneyModeList.empty()) {
        return;
    }
    // Time counts only while coins are listed and is kept when the list empties: after 40 seconds
    // with coins and then a gap, new ones are collected some 20 seconds later.
    m_saiQianJianGe += engine::FrameTime();
    if (m_saiQianJianGe > kCollectionSeconds) {
        m_saiQianJianGe = 0;
        Collect();
    }
}

}  // namespace OrvModel
