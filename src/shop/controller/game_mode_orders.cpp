// An order's way through the shop: check, catch, fry, pay. Only the head of the queue orders, so there is one
// at a time, and the queue stands still until it ends.

#include <algorithm>
#include <utility>

#include "core/helpers/saturate.h"
#include "core/time/delay.h"
#include "data/save/saved_game.h"
#include "services/audio/sounds.h"
#include "shop/controller/game_mode_component.h"
#include "shop/controller/order_milestones.h"
#include "shop/farm/chick_mode.h"
#include "shop/layer.h"

namespace OrvModel {
namespace {

constexpr int kRefusalsPerHint = 3;
constexpr float kPiggyBankShare = 0.2F;
/// Where the counter coin is drawn from the counter spot: to the right of the queue, on the floor.
constexpr engine::Vec2 kCounterCoinBeside{3.5F, 1.5F};
constexpr int kHandOverMilliseconds = 400;

// Negative counts add nothing, in step with PlanCatch, which treats them as a need of zero.
int Total(const ChickCounts& counts) {
    int total = 0;
    for (const auto& [kind, count] : counts) {
        total += std::max(count, 0);
    }
    return total;
}

}  // namespace

// A repeated call for the customer already being served is ignored, so it cannot wipe the
// delivered chicks or start a second catch.
void GameModeComponent::AcceptMenuHandEvent(int id, const Record<Menu>& menu) {
    if (id == GuKeId) {
        return;
    }
    CurMenu = menu;
    GuKeId = id;
    OkMenuPeiFangDic.clear();
    CurMenuPeiFangDic.clear();
    for (const auto& [kind, count] : ParseAmounts(menu->Materials)) {
        // A kind that is listed twice adds up: amounts of 2 and 1 make a need of 3.
        CurMenuPeiFangDic[kind] = SaturateAdd(CurMenuPeiFangDic[kind], count);
    }
    DecideOrder();
}

// The exchange empties the held order, so a second call only sets the flag again. DecideOrder
// works on CurMenu, which still holds the same order because the queue has not moved.
void GameModeComponent::GoToNoviceateDan() {
    m_xsydGoTo = true;
    Log::Debug("the tutorial lets orders through");
    // Its chicks were not reserved while it waited, so it is checked again.
    if (std::exchange(m_xsydMune, {})) {
        DecideOrder();
    }
}

// An order that cannot be filled is refused even during the tutorial; one that can be filled is
// held in m_xsydMune until GoToNoviceateDan.
void GameModeComponent::DecideOrder() {
    const std::optional<int> substitutes = PlanCatch();
    if (!substitutes) {
        RefuseOrder();
    } else if (UnitFactory::IsTutorialRunning() && !m_xsydGoTo) {
        m_xsydMune = CurMenu;
    } else {
        Log::Debug("customer {} orders dish {}", GuKeId, CurMenu->Id);
        Game::EventSystem().Run(EventIdType::MenuBadEvent, CurMenu);
        g_moneyValue = CurMenu->Price;
        XiaDanHand(*substitutes);
    }
}

// Returns how many substitutes the order needs, or nothing if it cannot be filled, and leaves the
// catch list in UpdateMenuPeiFangDic. Say the recipe wants 3 of kind A and 1 of the substitute
// kind, and 2 of each are free. One A is missing, the recipe's own need leaves one substitute
// spare, and so the result is 1 and the list holds 2 of A and 2 substitutes.
std::optional<int> GameModeComponent::PlanCatch() {
    CurMenuKeyList.clear();
    UpdateMenuPeiFangDic.clear();
    // The live chicks are counted, not the saved slots: these are the ones that can be caught.
    int spareSubstitutes = 0;
    for (const ChickMode* chick : Farm().FreeChicks()) {
        if (CurMenuPeiFangDic.contains(chick->CurCickConfig->Id)) {
            CurMenuKeyList.push_back(chick->CurCickConfig->Id);
        }
        spareSubstitutes += chick->IsSubstitute() ? 1 : 0;
    }

    int missing = 0;
    for (const auto& [kind, count] : CurMenuPeiFangDic) {
        const int needed = std::max(count, 0);
        const int have = GetZu(kind, CurMenuKeyList);
        const int taken = std::min(have, needed);
        UpdateMenuPeiFangDic[kind] = taken;
        missing = SaturateAdd(missing, needed - taken);
        if (kind == kSubstituteChickId) {
            // A chick that the recipe takes for itself cannot stand in for another as well.
            spareSubstitutes = std::min(spareSubstitutes, have - taken);
        }
    }
    // On a refusal the partly filled list stays behind; the next call clears it before use.
    if (missing > spareSubstitutes) {
        return std::nullopt;
    }
    if (missing > 0) {
        // This adds to the entry instead of setting it, since the recipe may already take
        // substitutes for itself.
        UpdateMenuPeiFangDic[kSubstituteChickId] += missing;
    }
    return missing;
}

int GameModeComponent::GetZu(int key, const std::vector<int>& list) {
    return static_cast<int>(std::ranges::count(list, key));
}

// GuKeId keeps the refused customer's id, so a further call for the same id ends at the check in
// AcceptMenuHandEvent.
void GameModeComponent::RefuseOrder() {
    CurMenu = {};
    Log::Debug("order refused  t_allGuKe {}  t_jieShouDingDan  {}", t_allGuKe, t_jieShouDingDan);
    Game::EventSystem().Run(EventIdType::CleanMenuShow);
    Game::EventSystem().Run(EventIdType::HidQiPaoEvent, true);
    Customers().OverBuyIng(false);
    if (++m_errorDan >= kRefusalsPerHint) {
        m_errorDan = 0;
        Game::EventSystem().Run(EventIdType::PiaoZiEvent, RandomConstantText(ConstantId::FirstRefusalHint,
                                                                             ConstantId::LastRefusalHint));
    }
}

// The front desk and the hawker just play along and may be absent. The catch is started without
// waiting for it: this method returns, and the order goes on in UpdateMenuEvent as the chicks
// arrive.
void GameModeComponent::XiaDanHand(int substitutes) {
    if (const auto frontDesk = Worker(PuGongType::QianTaiNpc)) {
        frontDesk->QianTaiPlayAniamtor();
    }
    if (const auto hawker = Worker(PuGongType::YaoHeNpc)) {
        hawker->YaoHePlayAniamtor();
    }
    PuGongClass& catcher = *Worker(PuGongType::FuDanNpc);
    Log::Debug("{} starts catching", catcher.Owner().Name());
    catcher.ZhuaJiAction(Farm().ZhuaJiAction(UpdateMenuPeiFangDic, substitutes)).Coroutine();
}

// Throws if no chick has this id.
void GameModeComponent::UpChieckEvent(int id) {
    Farm().ChickModeDic.at(id)->ChuLan();
}

void GameModeComponent::UpdateMenuEvent(int id) {
    ++OkMenuPeiFangDic[id];
    const int delivered = Total(OkMenuPeiFangDic);
    const int needed = Total(UpdateMenuPeiFangDic);
    Log::Debug("chick {} delivered, {} of {}", id, delivered, needed);
    // Only the totals are compared, not the kinds. Equality holds just for the chick that
    // completes the order, so the fryer starts once: with 4 needed, on the fourth.
    if (delivered == needed) {
        PuGongClass& fryer = *Worker(PuGongType::ZhaJiNpc);
        Log::Debug("{} starts frying", fryer.Owner().Name());
        fryer.ZhaJiAction().Coroutine();
    }
}

// The coin is laid out and the order counted at once, but the queue is released only at the end of
// WaiteOver, after the hand-over pause.
void GameModeComponent::ZhaJiOverOkEvent() {
    Log::Debug("the dish of customer {} is ready", GuKeId);
    CheckCreateMoney();
    CountFinishedOrder();
    PlayEffect(SoundName::DishFried);
    if (UnitFactory::AdvanceMainTask(TaskId::FryOrders)) {
        Game::EventSystem().Run(EventIdType::SetMainTaskEvent, UnitFactory::State().CurMainTaskId);
    }
    WaiteOver().Coroutine();
}

void GameModeComponent::CheckCreateMoney() {
    const int value = SaturateAdd(m_xiaoFeiMoney, g_moneyValue);
    MoneyMode& coin = MoneyMode::Take(*m_yuanBaoObj, Customers().PathV3List.at(GuKeMng::kCounter), value,
                                      Layer::CounterCoin);
    // It lies on the floor beside the queue, where it covers no customer's face.
    coin.LieBeside(kCounterCoinBeside);
    // The share is not taken off the coin. For a value of 50 the piggy bank is told 10, and the
    // coin still pays 50.
    const int share = SaturateCast<int>(static_cast<float>(value) * kPiggyBankShare);
    Game::EventSystem().Run(EventIdType::SetCunQianGuanEvent, share, false);
    coin.RandMove(false);
    // Being in this list is what makes the coin pay out when the player taps the counter.
    m_moneyList.emplace_back(&coin);
}

OrvVoid GameModeComponent::WaiteOver() {
    co_await Delay(this, kHandOverMilliseconds);
    // This ends the order for the queue with true, where RefuseOrder ends it with false.
    Customers().OverBuyIng(true);
    if (const auto frontDesk = Worker(PuGongType::QianTaiNpc)) {
        frontDesk->QianTaiIdleAniamtor();
    }
    if (const auto hawker = Worker(PuGongType::YaoHeNpc)) {
        hawker->YaoHeIdleAniamtor();
    }
}

// One tap collects all the coins on the counter. The list is emptied before the loop, so a second
// tap finds none of them and cannot pay them again. Coins of 50 and 30 are paid as a single 80.
void GameModeComponent::OnClickYuanBaoMain() {
    int sum = 0;
    for (const engine::Handle<MoneyMode>& coin : std::exchange(m_moneyList, {})) {
        sum = SaturateAdd(sum, coin->MoneyValue);
        coin->MoveRtop(main_rigthTopObj->Position());
    }
    Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, sum);
    PlayEffect(SoundName::CoinsCollected);
}

// Sells the chicks that FreeChicks hands out, and pays for them in one sum. The price is read
// before the chick is destroyed.
void GameModeComponent::CleanAllChickEvent() {
    int sum = 0;
    for (ChickMode* chick : Farm().FreeChicks()) {
        sum = SaturateAdd(sum, chick->CurCickConfig->Price);
        chick->OnDestroy(true);
    }
    Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, sum);
}

}  // namespace OrvModel
