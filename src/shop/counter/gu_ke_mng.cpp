/*
 * Runs the shop's customer queue. While the shop is open, a clock leads to a chance roll that may
 * put a newcomer in the first free slot, and OverBuyIng sends the head away and closes up the
 * line. The counter has to be built first, since both paths dereference CurBuildMode. The queue
 * and GuKeModeDic are separate records: a customer whose deal is over leaves the queue at once,
 * but stays in the dictionary until the walk out begins.
 */
#include "shop/counter/gu_ke_mng.h"

#include <algorithm>
#include <utility>

#include "data/save/saved_game.h"
#include "engine/engine.h"
#include "resources/assets_helper.h"
#include "shop/chance.h"
#include "shop/counter/gu_ke_mode.h"
#include "shop/layer.h"

namespace OrvModel {
namespace {

/// How far below the counter each slot lies.
constexpr std::array<float, BuildMode::kSlots> kSlotDepths{0, 1, 1.5F, 2, 2.5F, 2.9F};
constexpr float kStepToCounterSeconds = 2;

constexpr int kWomanTemplate = 6;
constexpr int kManTemplate = 7;
constexpr Between<int> kCustomerTemplates{kWomanTemplate, kManTemplate};
// GuKeMode::StepAside divides by its own copy of this 0.3, so the two must change together or
// customers stand beside their places.
constexpr engine::Vec3 kCustomerScale{0.3F, 0.3F, 1};

}  // namespace

void GuKeMng::CreateBlackBuild(ConstantId id, engine::SceneObject& fatherObj, engine::Vec3 waitePos) {
    engine::SceneObject& counter = *AssetsHelper::LoadTemplate(ConstantText(id), true);
    CurBuildMode = counter.Add<BuildMode>();
    const engine::Vec3 front = PathV3List.at(kCounter);
    CurBuildMode->LinePosList[0] = waitePos;
    for (std::size_t slot = 1; slot < BuildMode::kSlots; ++slot) {
        CurBuildMode->LinePosList[slot] = {front.x, front.y - kSlotDepths[slot], 0};
    }
    counter.SetParent(fatherObj);
    counter.SetPosition(fatherObj.Position());
}

void GuKeMng::Init() {
    GuKeModeDic.clear();
    MenuGaiLv = ConstantInt(ConstantId::UnlockedDishChance);
    JinKeGaiLv = ConstantInt(ConstantId::CustomerChance);
    m_jianGeJinKeTime = ConstantFloat(ConstantId::CustomerInterval);
}

void GuKeMng::Update() {
    if (!IsYingYe) {
        return;
    }
    m_runTime += engine::FrameTime();
    if (m_runTime < m_jianGeJinKeTime) {
        return;
    }
    m_runTime = 0;
    const int capacity = UnitFactory::CurrentBuildingLevel(BuildingId::Street).effect;
    // Customers lingering after their deal are still in the dictionary and count against the
    // street's capacity. The roll is drawn only when there is room.
    if (std::ssize(GuKeModeDic) < capacity && kPercentRoll.Draw() <= JinKeGaiLv) {
        CreateGuKe();
    }
}

void GuKeMng::CreateGuKe() {
    BuildMode& queue = *CurBuildMode;
    const auto vacancy = std::ranges::find_if(queue.LineUpDic, [](const auto& holder) { return !holder; });
    if (vacancy == queue.LineUpDic.end()) {
        return;
    }

    const int look = kCustomerTemplates.Draw();
    auto& customer = TakeActor<GuKeMode>(fmt::format("Bundles/Mode/guke{}", look), *NpcPosObj);
    customer.Owner().SetPosition(PathV3List.at(kEntry));
    customer.Owner().SetLocalScale(kCustomerScale);
    customer.Owner().SetLayer(Layer::Untappable);
    customer.SetLook(ChooseLook(customer));
    customer.isWoMan = look == kWomanTemplate;
    customer.GuKeOnlyId = GuKeOnlyId++;
    customer.MenuGaiLv = MenuGaiLv;
    customer.CurGuKeMen = this;
    // A pooled customer still has GoBack from the last visit, and with it DaoDaBuy would not send
    // the order.
    customer.CurGuKeTyp = GuKeTyp::Stand;
    GuKeModeDic.emplace(customer.GuKeOnlyId, &customer);

    *vacancy = &customer;
    const auto slot = static_cast<std::size_t>(vacancy - queue.LineUpDic.begin());
    customer.MoveTarget(queue.LinePosList[slot], BuildMode::LinePosTimeList[slot], slot != 0);
}

std::size_t GuKeMng::ChooseLook(const GuKeMode& customer) {
    const std::string& kind = customer.Owner().Name();
    std::vector<int> wearers(customer.LookCount(), 0);
    for (const auto& [id, other] : GuKeModeDic) {
        if (other && &*other != &customer && other->Owner().Name() == kind) {
            ++wearers.at(other->Look());
        }
    }
    // The search starts at the preferred look, and a later one must be strictly rarer to win. With
    // three looks, `next` at 1 and wearers {1, 1, 0}, it starts at 1, finds 2 rarer and stores 3,
    // which the modulo turns into 0 next time.
    std::size_t& next = m_nextLook[kind];
    std::size_t chosen = next % wearers.size();
    for (std::size_t step = 1; step < wearers.size(); ++step) {
        const std::size_t candidate = (next + step) % wearers.size();
        if (wearers[candidate] < wearers[chosen]) {
            chosen = candidate;
        }
    }
    next = chosen + 1;
    return chosen;
}

void GuKeMng::OverBuyIng(bool isOkTask) {
    BuildMode& queue = *CurBuildMode;
    auto waiting = std::exchange(queue.LineUpDic, {});
    if (const auto head = std::exchange(waiting.front(), nullptr)) {
        // Set first, because an order still in its pause checks this afterwards and is then not
        // sent.
        head->CurGuKeTyp = GuKeTyp::GoBack;
        if (isOkTask) {
            head->JiaoYiOk();
        } else {
            head->JiYiShiBai();
        }
    }

    std::size_t slot = 0;
    for (const engine::Handle<GuKeMode>& customer : waiting) {
        if (customer) {
            // Slot 1 reads the entry at kSlots - 1, slot 2 the one before it. Slot 0 needs a time
            // of its own, as its index would be kSlots, past the last slot.
            const float seconds =
                slot == 0 ? kStepToCounterSeconds : BuildMode::LinePosTimeList[BuildMode::kSlots - slot];
            queue.LineUpDic[slot] = customer;
            customer->MoveTarget(queue.LinePosList[slot], seconds, slot != 0);
            ++slot;
        }
    }
}

}  // namespace OrvModel
