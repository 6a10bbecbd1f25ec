/*
 * Keeps registries of the live actors, hens by nest and eggs and chicks by unique number, and
 * books eggs and chicks in the saved field slots. CreateEgg and CreateChick build an actor and
 * book its slot through AddEgg or AddChick, while InitOther rebuilds the field from those slots
 * without booking again. RandomFieldPoint reads the egg and chick maps to find open ground, so it
 * has to run before a newcomer is entered. Catching only marks chicks in these maps, whereas
 * selling and the card loss end actors through OnDestroy.
 */
#include "shop/farm/staff_mng.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "core/components/entity.h"
#include "core/errors.h"
#include "data/save/saved_game.h"
#include "engine/engine.h"
#include "resources/asset_path_util.h"
#include "shop/chance.h"
#include "shop/farm/chick_mode.h"
#include "shop/farm/chileck_mode.h"
#include "shop/farm/egg_mode.h"
#include "shop/farm/spells.h"
#include "shop/layer.h"

namespace OrvModel {
namespace {

/// Points tried for each new place in the hatching field.
constexpr int kFieldCandidates = 12;
/// Chicks stand in rows, each in front of the one above, so room above and below counts for more than room
/// beside: it is what shows a chick's head.
constexpr engine::Vec2 kFieldSpacingWeight{1, 1.8F};

constexpr engine::Vec3 kHenSeat{0, -5, 0};
constexpr engine::Vec3 kHenScale{4, 4, 1};
constexpr engine::Vec3 kEggScale{0.8F};
constexpr std::size_t kMostEggsLostAtCards = 2;

// Held once per run and not in a StaffMng, so that static callers can reach it; Start clears what
// an earlier store left.
struct PlacedHens {
    std::map<int, engine::Handle<ChileckMode>> byNest;
};

}  // namespace

std::map<int, engine::Handle<ChileckMode>>& StaffMng::OnLineChileckModeDic() {
    return engine::PerRun<PlacedHens>().byNest;
}

bool StaffMng::HasHenIn(int nest) {
    const auto found = OnLineChileckModeDic().find(nest);
    return found != OnLineChileckModeDic().end() && found->second;
}

void StaffMng::InitOther() {
    EggModeDic.clear();
    ChickModeDic.clear();
    const SavedMap<FieldSlot>& slots = UnitFactory::State().FuHuaChiDic;
    // Chicks go first, and each is entered before the next is placed, so RandomFieldPoint spaces
    // the eggs around them. Passing true for restoring keeps SetFHChiInfo from changing the slots
    // while they are being walked.
    for (const auto& [number, slot] : slots) {
        if (slot.IsChick()) {
            CreateChick(slot.content, true, engine::Vec3(0), slot.spell);
        }
    }
    for (const auto& [number, slot] : slots) {
        if (slot.IsEgg()) {
            CreateEgg(slot.content, slot.spell, true, engine::Vec3(0));
        }
    }
}

void StaffMng::CreateChileck(const Record<Chicken>& hen, engine::SceneObject& nestObject, int nest) {
    // Checked first: a hen that is not on the list would lay for ever.
    if (OnLineChileckModeDic().contains(nest)) {
        throw InvalidOperationError(fmt::format("nest {} has a hen already", nest));
    }
    auto& placed = TakeActor<ChileckMode>(AssetPathUtil::GetEggModePath(hen->Mode), nestObject);
    placed.Owner().SetLocalPosition(kHenSeat);
    placed.Owner().SetLocalScale(kHenScale);
    placed.Owner().SetLayer(Layer::Hen);
    placed.Init(hen, *this);
    placed.ChileckId = ++StaffId;
    placed.IsChanDan = true;
    OnLineChileckModeDic().emplace(nest, &placed);
}

void StaffMng::DownChileck(int nest) {
    // The entry is out of the map before LeaveNest runs, so the nest already counts as free for
    // whatever that triggers.
    const auto entry = OnLineChileckModeDic().extract(nest);
    if (!entry) {
        throw InvalidOperationError(fmt::format("nest {} has no hen", nest));
    }
    entry.mapped()->LeaveNest();
}

void StaffMng::CreateEgg(int eggId, int spellId, bool restoring, engine::Vec3 position) {
    const Record<Egg> kind = GetConfig<Egg>(eggId);
    auto& egg = TakeActor<EggMode>(AssetPathUtil::GetEggModePath(kind->Mode), *FuHuaJiWoObj);
    egg.Owner().SetLocalScale(kEggScale);
    egg.Owner().SetLayer(Layer::Egg);
    egg.Init(kind, spellId, *this);
    egg.m_isHatch = true;
    if (restoring) {
        // Zero stands for no position. The spot is drawn before the egg enters EggModeDic, or the
        // egg would count as its own neighbour.
        egg.Owner().SetPosition(position == engine::Vec3(0) ? RandomFieldPoint() : position);
        EggModeDic[egg.CurOnlyId] = &egg;
    } else {
        egg.Owner().SetLocalPosition(engine::Vec3(0));
        egg.RandMove();
        AddEgg(eggId, egg.CurOnlyId, spellId, egg);
    }
}

void StaffMng::CreateChick(int chickId, bool restoring, engine::Vec3 position, int spellId) {
    const Record<Chick> kind = GetConfig<Chick>(chickId);
    auto& chick = TakeActor<ChickMode>(AssetPathUtil::GetEggModePath(kind->Mode), *FuHuaJiWoObj);
    chick.Init(kind, spellId, *this);
    if (restoring) {
        chick.Owner().SetPosition(RandomFieldPoint());
        ChickModeDic[chick.CurOnlyId] = &chick;
        return;
    }
    chick.Owner().SetPosition({position.x, position.y, 0});
    AddChick(chickId, chick.CurOnlyId, chick, spellId);
    chick.Grow();
    // Restored chicks have returned above, so loading a save does not advance the hatching task
    // again.
    if (UnitFactory::AdvanceMainTask(TaskId::HatchChicks)) {
        Game::EventSystem().Run(EventIdType::SetMainTaskEvent, UnitFactory::State().CurMainTaskId);
    }
}

void StaffMng::AddEgg(int eggId, int onlyId, int spellId, EggMode& egg) {
    EggModeDic[onlyId] = &egg;
    UnitFactory::SetFHChiInfo(eggId, spellId, true);
}

void StaffMng::DeEgg(int eggId, int onlyId, int spellId) {
    // Only kind and spell are passed, not onlyId, so the saved slots of two eggs alike are
    // interchangeable.
    UnitFactory::SetFHChiInfo(eggId, spellId, false);
    EggModeDic.erase(onlyId);
}

void StaffMng::AddChick(int chickId, int onlyId, ChickMode& chick, int spellId) {
    UnitFactory::SetFHChiInfo(chickId, spellId, true);
    ChickModeDic[onlyId] = &chick;
}

void StaffMng::DeChick(int chickId, int onlyId, int spellId) {
    UnitFactory::SetFHChiInfo(chickId, spellId, false);
    ChickModeDic.erase(onlyId);
}

engine::Vec3 StaffMng::RandomFieldPoint() const {
    const engine::Vec3 topLeft = fu_leftObj->Position();
    const engine::Vec3 bottomRight = fu_rigthObj->Position();
    const Spread field{{topLeft.x, bottomRight.x}, {bottomRight.y, topLeft.y}};
    const engine::Vec3 drawn = field.DrawAround(engine::Vec2(0));

    // Of a few points, the one farthest from everything in the field, so that a full field spreads out evenly
    // instead of piling up. The other points come from a generator of their own, seeded by the drawn one,
    // so the game's random numbers go on as before.
    std::vector<engine::Vec2> taken;
    for (const auto& [onlyId, egg] : EggModeDic) {
        taken.emplace_back(egg->Owner().Position());
    }
    for (const auto& [onlyId, chick] : ChickModeDic) {
        taken.emplace_back(chick->Owner().Position());
    }
    const auto room = [&](engine::Vec2 point) {
        float nearest = std::numeric_limits<float>::infinity();
        for (const engine::Vec2 other : taken) {
            // A neighbour 2 units to the side scores 4, one 2 units above scores 3.6 squared, or
            // 12.96; the smallest score is the point's room. Squares are enough, because rooms are
            // only compared with each other.
            const engine::Vec2 apart = (point - other) * kFieldSpacingWeight;
            nearest = std::min(nearest, apart.x * apart.x + apart.y * apart.y);
        }
        return nearest;
    };
    engine::Vec2 best(drawn);
    float bestRoom = room(best);
    std::uint64_t state =
        std::bit_cast<std::uint32_t>(drawn.x) * 0x9E3779B97F4A7C15ULL ^ std::bit_cast<std::uint32_t>(drawn.y);
    const auto next = [&state] {
        // SplitMix64, mapped onto [0, 1).
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        // The shift by 40 leaves the top 24 bits, which a float holds exactly; the largest result,
        // 16777215 / 16777216, stays below 1.
        return static_cast<float>((z ^ (z >> 31)) >> 40) / static_cast<float>(1U << 24);
    };
    // Counts from 1 because the drawn point is the first of the 12. In an empty field its room is
    // infinite and nothing could beat it, so the search is skipped.
    for (int candidate = 1; candidate < kFieldCandidates && !taken.empty(); ++candidate) {
        const engine::Vec2 point{field.x.low + (field.x.high - field.x.low) * next(),
                                 field.y.low + (field.y.high - field.y.low) * next()};
        if (const float pointRoom = room(point); pointRoom > bestRoom) {
            best = point;
            bestRoom = pointRoom;
        }
    }
    return {best.x, best.y, 0};
}

std::vector<ChickMode*> StaffMng::FreeChicks() const {
    std::vector<ChickMode*> chicks;
    for (const auto& [onlyId, chick] : ChickModeDic) {
        if (!chick->IsSuoDing && !chick->IsChuLan) {
            chicks.push_back(chick.Get());
        }
    }
    return chicks;
}

std::vector<int> StaffMng::ZhuaJiAction(const ChickCounts& needs, int substitutes) {
    std::vector<ChickMode*> chicks = FreeChicks();
    // A substitute is used as an ordinary chick of its kind only when there is no other.
    std::ranges::stable_partition(chicks, [](const ChickMode* chick) { return !chick->IsSubstitute(); });

    std::vector<int> reserved;
    const auto reserve = [&](int count, auto fits) {
        // The list was made before any reservation, so the lock is tested again here; otherwise a
        // later pass could reserve the same chick twice. Too few matches just make the result
        // shorter.
        for (ChickMode* chick : chicks) {
            if (count > 0 && !chick->IsSuoDing && fits(*chick)) {
                chick->IsSuoDing = true;
                reserved.push_back(chick->CurOnlyId);
                --count;
            }
        }
    };
    // For two of kind 3, two of kind 7 and one substitute, the loop takes two of kind 3 and 2 - 1
    // = 1 of kind 7, and the call after it adds one substitute.
    for (const auto& [kind, count] : needs) {
        reserve(kind == kSubstituteChickId ? count - substitutes : count,
                [kind = kind](const ChickMode& chick) { return chick.CurCickConfig->Id == kind; });
    }
    // These come last, because the order panel books each against the first kind that is still short.
    reserve(substitutes, [](const ChickMode& chick) { return chick.IsSubstitute(); });
    return reserved;
}

void StaffMng::RandReChilckOrEgg(int number) {
    // Walks a list of pointers and not the maps, so OnDestroy can remove entries meanwhile. Both
    // calls share the remaining number: asked for 3 with two free chicks, it sells both and then
    // one hatching egg.
    const auto sell = [&number](const auto& candidates) {
        for (auto* candidate : candidates) {
            if (number > 0) {
                candidate->SellFlyGlob();
                candidate->OnDestroy(true);
                --number;
            }
        }
    };
    sell(FreeChicks());
    if (number <= 0) {
        return;
    }

    std::vector<EggMode*> eggs;
    for (const auto& [onlyId, egg] : EggModeDic) {
        if (egg->m_isHatch) {
            eggs.push_back(egg.Get());
        }
    }
    if (eggs.empty()) {
        Log::Debug("  erorr  eggList.count = 0");
    }
    sell(eggs);
}

void StaffMng::RandDeEggEvent() {
    // With three or more eggs nothing is lost and no event is sent; with none the event still goes
    // out, with two empty names.
    if (EggModeDic.size() > kMostEggsLostAtCards) {
        return;
    }
    std::array<std::string, kMostEggsLostAtCards> names;
    // Ends only because OnDestroy takes the egg out of EggModeDic. The check above keeps lost at 0
    // or 1, within names, and the drawn index must stay below the size, since one equal to it
    // would dereference end().
    for (std::size_t lost = 0; !EggModeDic.empty(); ++lost) {
        const int drawn = engine::GetRandom().Int(0, static_cast<int>(EggModeDic.size()));
        EggMode& egg = *std::next(EggModeDic.begin(), drawn)->second;
        names.at(lost) = egg.EggConfig->Name;
        egg.OnDestroy(true);
    }
    Game::EventSystem().Run(EventIdType::ReCardShiBaiEvent, names[0], names[1]);
}

}  // namespace OrvModel
