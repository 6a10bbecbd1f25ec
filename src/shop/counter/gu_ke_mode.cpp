#include "shop/counter/gu_ke_mode.h"

#include <array>
#include <glm/geometric.hpp>
#include <string_view>
#include <vector>

#include "core/events/event_system.h"
#include "core/game.h"
#include "data/config/config.h"
#include "data/save/saved_game.h"
#include "engine/tween/tween.h"
#include "shop/chance.h"
#include "shop/counter/build_mode.h"
#include "shop/counter/gu_ke_mng.h"

namespace OrvModel {
namespace {

constexpr int kOrderMilliseconds = 2000;
constexpr int kFarewellMilliseconds = 200;
constexpr int kLingerMilliseconds = 1100;
constexpr float kWalkOutSeconds = 4.5F;
/// How far to the side of its slot each customer stands, in world units, slot 0 first. Everyone in the queue
/// steps a little aside of the one in front, as people in a line do, so that every face shows; the slots
/// themselves are only half a unit apart.
constexpr std::array<float, BuildMode::kSlots> kStepAside{0, 1.15F, -1.15F, 0, 1.15F, -1.15F};
/// The customers' own scale, which the step aside is divided by.
constexpr float kCustomerScale = 0.3F;

/// The step aside of the slot at `position`; none for a place that is no slot.
float StepAsideAt(const GuKeMng& manager, engine::Vec3 position) {
    if (!manager.CurBuildMode) {
        return 0;
    }
    const auto& slots = manager.CurBuildMode->LinePosList;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (glm::distance(slots[slot], position) < 0.01F) {
            return kStepAside.at(slot);
        }
    }
    return 0;
}

struct CustomerClips {
    std::string_view idle;
    std::string_view walk;
    std::string_view carry;
};

constexpr CustomerClips ClipsOf(bool isWoman) {
    return isWoman
               ? CustomerClips{"customer_female01_idle", "customer_female01_move", "customer_female01_move2"}
               : CustomerClips{"customer_male01_idle", "customer_male01_move", "customer_male01_move2"};
}

}  // namespace

void GuKeMode::OnCreate() {
    figure_ = Owner().Find("figure");
    modeAnimation = figure_->Get<engine::Rig>();
}

void GuKeMode::StepAside(float worldUnits, float seconds) {
    engine::StopTweens(*figure_);
    engine::Tween::MoveLocalX(*figure_, worldUnits / kCustomerScale, seconds).Play();
}

void GuKeMode::MoveTarget(engine::Vec3 nextPos, float time, bool type) {
    engine::StopTweens(Owner());
    modeAnimation->Play(ClipsOf(isWoMan).walk);
    StepAside(CurGuKeMen ? StepAsideAt(*CurGuKeMen, nextPos) : 0, time);
    engine::Tween::Move(Owner(), nextPos, time)
        .OnComplete([this, type] { type ? StandType() : StartHatch(); })
        .Play();
}

void GuKeMode::StandType() {
    modeAnimation->Play(ClipsOf(isWoMan).idle);
}

void GuKeMode::StartHatch() {
    DaoDaBuy().Coroutine();
}

int GuKeMode::ChooseDish() const {
    const bool wantsNovelty = kPercentRoll.Draw() > MenuGaiLv;
    std::vector<int> unlocked;
    std::vector<int> locked;
    for (const auto& [dish, isUnlocked] : UnitFactory::State().MenuDic) {
        (isUnlocked != 0 ? unlocked : locked).push_back(dish);
    }
    const std::vector<int>& choice = wantsNovelty && !locked.empty() ? locked : unlocked;
    return choice.at(static_cast<std::size_t>(engine::GetRandom().Int(0, static_cast<int>(choice.size()))));
}

OrvVoid GuKeMode::DaoDaBuy() {
    MenuId = ChooseDish();
    const Record<Menu> dish = GetConfig<Menu>(MenuId);
    StandType();
    Game::EventSystem().Run(EventIdType::SetQiPaoEvent, CurGuKeMen->QiPaoObj, engine::Handle<GuKeMode>(this),
                            true, dish);
    co_await Pause(kOrderMilliseconds);
    // A tap on the bubble may have had the order refused already.
    if (CurGuKeTyp != GuKeTyp::GoBack) {
        StandType();
        Game::EventSystem().Run(EventIdType::AcceptMenuHandEvent, GuKeOnlyId, dish);
    }
}

void GuKeMode::JiaoYiOk() {
    GoToHome(kFarewellMilliseconds, true).Coroutine();
}

void GuKeMode::JiYiShiBai() {
    modeAnimation->Clear();
    StandType();
    GoToHome(kFarewellMilliseconds, false).Coroutine();
}

OrvVoid GuKeMode::GoToHome(int time, bool isOk) {
    engine::StopTweens(Owner());
    Game::EventSystem().Run(EventIdType::HidQiPaoEvent, !isOk);
    co_await Pause(time);
    co_await Pause(kLingerMilliseconds);

    Log::Debug("清除顾客 {}", GuKeOnlyId);
    CurGuKeMen->GuKeModeDic.erase(GuKeOnlyId);
    modeAnimation->Clear();
    modeAnimation->Play(isOk ? ClipsOf(isWoMan).carry : ClipsOf(isWoMan).walk);
    const std::vector<engine::Vec3>& path = CurGuKeMen->PathV3List;
    std::vector wayOut{path.at(GuKeMng::kCounter), path.at(GuKeMng::kCorner), path.at(GuKeMng::kExit)};
    StepAside(0, kWalkOutSeconds / 3);
    engine::Tween::Path(Owner(), std::move(wayOut), kWalkOutSeconds)
        .Eased(engine::Ease::Linear)
        .OnComplete([this] { ReturnToPool(); })
        .Play();
}

}  // namespace OrvModel
