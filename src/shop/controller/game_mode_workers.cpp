// The shop controller's staff: the workers on their spots and the hens in their nests.

#include "core/helpers/saturate.h"
#include "data/save/saved_game.h"
#include "shop/controller/game_mode_component.h"

namespace OrvModel {
namespace {

constexpr engine::Vec3 kWorkerScale{0.3F, 0.3F, 1};
constexpr engine::Vec3 kCatcherScale{0.7F, 0.7F, 1};
/// He faces the vat on his left.
constexpr engine::Vec3 kFryerScale{-0.3F, 0.3F, 1};

/// A worker's `Spell` row is this many times his type, plus his level.
constexpr int kSpellRowsPerWorker = 1000;
constexpr int kMillisecondsPerSecond = 1000;

constexpr engine::Vec3 ScaleOf(PuGongType type) {
    switch (type) {
        case PuGongType::FuDanNpc:
            return kCatcherScale;
        case PuGongType::ZhaJiNpc:
            return kFryerScale;
        default:
            return kWorkerScale;
    }
}

/// Throws when there is no such place.
engine::SceneObject& Place(const std::vector<engine::ObjectHandle>& places, int number) {
    // Places are numbered from 1, so number 1 is index 0. A number of 0 or less wraps to a huge
    // index, which at() rejects.
    return *places.at(static_cast<std::size_t>(number) - 1);
}

}  // namespace

// For a worker who is not hired this gives an empty handle that carries the reason. Callers that
// can do without the worker test it first.
engine::Handle<PuGongClass> GameModeComponent::Worker(PuGongType type) const {
    const auto found = m_puGongClassDic.find(type);
    if (found == m_puGongClassDic.end()) {
        return engine::Handle<PuGongClass>::Missing(
            fmt::format("worker {} is not hired", static_cast<int>(type)));
    }
    return found->second;
}

// A level of 0 means not hired. Everyone is hired before the levels take effect, because
// ApplySpell writes the catcher's and the fryer's times into the workers themselves.
void GameModeComponent::FristCreatePuGong() {
    for (const auto& [id, level] : UnitFactory::State().PuGongDic) {
        if (level != 0) {
            Hire(static_cast<PuGongType>(id), level);
        }
    }
    SpellUpLevel();
}

void GameModeComponent::Hire(PuGongType type, int level) {
    const Record<Staff> staff = GetConfig<Staff>(static_cast<int>(type));
    engine::SceneObject& object = ChildMonsterPools::Instance().GetPools(staff->Mode, "");
    // The parent is set first, so that the zero position and the scale that follow are relative to
    // the spot.
    object.SetParent(Place(sc_npcPosList, staff->Id));
    object.SetLocalPosition(engine::Vec3(0));
    object.SetLocalScale(ScaleOf(type));
    object.SetName(staff->Name);

    const engine::Handle<PuGongClass> worker = object.Add<PuGongClass>();
    worker->CurPuGongType = type;
    worker->CurLevel = level;
    // emplace would keep an existing entry, but both callers come here only for a type that has
    // none yet.
    m_puGongClassDic.emplace(type, worker);
}

void GameModeComponent::SetPuGong(int id, int level) {
    const auto type = static_cast<PuGongType>(id);
    const engine::Handle<PuGongClass> worker = Worker(type);
    if (!worker) {
        Hire(type, level);
        return;
    }
    worker->CurLevel = level;
    if (type == PuGongType::CuiShengNpc) {
        ApplySpell(type, level);
    }
}

// The levels are read from the saved game and not from the workers' CurLevel, so a new level has
// to be in the saved state before this call.
void GameModeComponent::SpellUpLevel() {
    for (const auto& [id, level] : UnitFactory::State().PuGongDic) {
        if (level != 0) {
            ApplySpell(static_cast<PuGongType>(id), level);
        }
    }
}

// A type with the value 2 at level 3 reads row 2003. The result replaces the earlier value and is
// not added to it, so applying a level twice does no harm.
void GameModeComponent::ApplySpell(PuGongType type, int level) {
    const int row = SaturateAdd(SaturateMul(kSpellRowsPerWorker, static_cast<int>(type)), level);
    const float value = GetConfig<Spell>(row)->Value;
    // The laying speed uses the value with its fraction; the other four use this whole number. The
    // two times are given in seconds and stored in milliseconds: 12 becomes 12000.
    const int whole = SaturateCast<int>(value);
    switch (type) {
        case PuGongType::CuiShengNpc:
            Farm().AddCuiDanSpeed = value;
            break;
        case PuGongType::FuDanNpc:
            Worker(type)->FuHuaTime = SaturateMul(whole, kMillisecondsPerSecond);
            break;
        case PuGongType::ZhaJiNpc:
            Worker(type)->ZhaJiTime = SaturateMul(whole, kMillisecondsPerSecond);
            break;
        case PuGongType::QianTaiNpc:
            m_xiaoFeiMoney = whole;
            break;
        case PuGongType::YaoHeNpc:
            Customers().JinKeGaiLv = whole;
            break;
    }
}

// Nest numbers count from 1. The chicken record matters only when a hen is put up; taking one down
// needs just the number.
void GameModeComponent::SetChileckEvent(const Record<Chicken>& chicken, int up, bool isUp) {
    if (isUp) {
        Farm().CreateChileck(chicken, Place(sc_jiWoV3List, up), up);
    } else {
        Farm().DownChileck(up);
    }
}

}  // namespace OrvModel
