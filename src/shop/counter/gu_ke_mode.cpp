#include "shop/counter/gu_ke_mode.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <string>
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
/// Where each customer stands, in world units from its slot, slot 0 first. The slots lie only half a unit
/// apart, straight down from the counter, while a customer is over four units tall, so the line zigzags: each
/// one stands beside the one in front, and far enough behind the one before that, that no hair or shoulder
/// comes over a face in front. The head stands a little left of the counter's middle, clear of the coins on
/// its right and under the bubble.
constexpr std::array<engine::Vec2, BuildMode::kSlots> kStandAside{{
    {-0.2F, 0},
    {-2.6F, 0.1F},
    {-0.2F, -0.8F},
    {-2.6F, -1.2F},
    {-0.2F, -2.1F},
    {-2.6F, -2.6F},
}};
/// How long changing sides takes, at the start of a walk.
constexpr float kSideStepSeconds = 0.6F;
/// The customers' own scale, which the step aside is divided by.
constexpr float kCustomerScale = 0.3F;

/// The step aside of the slot at `position`; none for a place that is no slot.
engine::Vec2 StepAsideAt(const GuKeMng& manager, engine::Vec3 position) {
    if (!manager.CurBuildMode) {
        return engine::Vec2(0);
    }
    const auto& slots = manager.CurBuildMode->LinePosList;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (glm::distance(slots[slot], position) < 0.01F) {
            return kStandAside.at(slot);
        }
    }
    return engine::Vec2(0);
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
    for (engine::SceneObject& look : figure_->Children()) {
        looks_.push_back(look.Get<engine::Rig>());
    }
    SetLook(0);
}

void GuKeMode::SetLook(std::size_t look) {
    const std::string playing = modeAnimation ? modeAnimation->Animation() : std::string();
    look_ = look % looks_.size();
    for (std::size_t index = 0; index < looks_.size(); ++index) {
        looks_[index]->Owner().SetActive(index == look_);
    }
    modeAnimation = looks_[look_];
    if (!playing.empty()) {
        modeAnimation->Play(playing);
    }
}

void GuKeMode::StepAside(engine::Vec2 worldUnits, float seconds) {
    engine::StopTweens(*figure_);
    const engine::Vec2 local = worldUnits / kCustomerScale;
    // Those who move up change sides with their neighbours; done at once, they pass each other while still a
    // place apart, and walk up the rest of the way clear of one another.
    engine::Tween::MoveLocalX(*figure_, local.x, std::min(seconds, kSideStepSeconds)).Play();
    engine::Tween::MoveLocalY(*figure_, local.y, seconds).Play();
}

void GuKeMode::MoveTarget(engine::Vec3 nextPos, float time, bool type) {
    engine::StopTweens(Owner());
    modeAnimation->Play(ClipsOf(isWoMan).walk);
    StepAside(CurGuKeMen ? StepAsideAt(*CurGuKeMen, nextPos) : engine::Vec2(0), time);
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
    StepAside(engine::Vec2(0), kWalkOutSeconds / 3);
    engine::Tween::Path(Owner(), std::move(wayOut), kWalkOutSeconds)
        .Eased(engine::Ease::Linear)
        .OnComplete([this] { ReturnToPool(); })
        .Play();
}

}  // namespace OrvModel
