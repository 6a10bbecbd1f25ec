/*
 * Keeps two fixed pools of ten hidden copies and lends out the idle ones. A launch takes the first
 * inactive copy, places it, starts its animation and leaves a timer to hide it 800 ms later. Being
 * inactive is the only sign that a copy is free, so hiding it is also what returns it to its pool.
 */
#include "ui/main_view/floating_texts.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/time/delay.h"
#include "engine/ui/animation_player.h"
#include "ui/framework/wiring.h"
#include "ui/helpers/screen_placing.h"

namespace OrvModel {
namespace {

using Pool = std::vector<engine::ObjectHandle>;

constexpr int kPoolSize = 10;
constexpr int kShownMilliseconds = 800;

Pool MakePool(const engine::ObjectHandle& original) {
    Pool pool;
    for (int i = 0; i < kPoolSize; ++i) {
        pool.push_back(AddRow(original, original->Parent()));
        pool.back()->SetActive(false);
    }
    return pool;
}

// Takes the handle by value: the coroutine outlives the call, and a reference could dangle after
// the wait.
OrvVoid WaiteOver(engine::ObjectHandle object) {
    co_await Delay(object, kShownMilliseconds);
    object->SetActive(false);
}

/// Sends the pool's first idle object up from `position`. Empty when none is idle.
engine::ObjectHandle Launch(const Pool& pool, engine::Vec3 position) {
    const auto idle = std::ranges::find_if(pool, [](const auto& object) { return !object->IsActive(); });
    if (idle == pool.end()) {
        return nullptr;
    }
    const engine::ObjectHandle& object = *idle;
    UnitFactory::ShowTowerUpgrade(position, *object);
    object->SetActive(true);
    object->Get<engine::AnimationPlayer>()->Play("cdAn");
    WaiteOver(object);
    return object;
}

}  // namespace

FloatingTexts::FloatingTexts(const engine::ObjectHandle& cd_content)
    : cd_cdList(MakePool(cd_content->Find("cdObj"))), cd_moneyList(MakePool(cd_content->Find("moneyObj"))) {}

void FloatingTexts::ShowMoneyText(engine::Vec3 position, int money) {
    // An eleventh amount within 800 ms finds all ten objects active, so `Launch` returns null and
    // there is no text to fill in.
    if (const engine::ObjectHandle object = Launch(cd_moneyList, position)) {
        object->Child(0)->Get<engine::Text>()->text = fmt::format("+{}", money);
    }
}

void FloatingTexts::ShowCdText(engine::Vec3 position) {
    Launch(cd_cdList, position);
}

}  // namespace OrvModel
