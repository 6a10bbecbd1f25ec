/*
 * Moves the recipes, buildings, workers, field and warehouse between the save's texts in
 * `DataHelper::State()` and the maps in `State()`. Load a map before calling its setter: a setter
 * stores the whole map, so one that was not loaded would replace the saved list with a partial
 * one. Tasks are measured from the maps, which is why measuring follows a load or a change. The
 * warehouse differs: its save is a sorted, renumbered copy, which reaches the map only through
 * `GetCangKuInfo`.
 */
#include "data/save/collections.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/components/entity.h"
#include "core/helpers/saturate.h"
#include "data/config/constants.h"
#include "data/save/data_helper.h"
#include "data/save/main_tasks.h"
#include "data/save/save_keys.h"
#include "data/save/saved_list.h"

namespace OrvModel::UnitFactory {
namespace {

// Ties a constant's text to the field that receives its parsed levels, so `InitBuildDicFunction`
// and `LevelsOfBuilding` share one table and cannot disagree.
struct LevelTable {
    ConstantId source;
    BuildingLevels Fields::*levels;
};

/// In the order of `BuildingId`.
constexpr std::array<LevelTable, 5> kLevelTables{{
    {ConstantId::HenHouseLevels, &Fields::zs_cd_dic},
    {ConstantId::FieldLevels, &Fields::zs_fd_dic},
    {ConstantId::KitchenLevels, &Fields::zs_zj_dic},
    {ConstantId::CounterLevels, &Fields::zs_gt_dic},
    {ConstantId::StreetLevels, &Fields::zs_pd_dic},
}};

void MeasureRecipeTasks() {
    MeasureMainTask({TaskId::UnlockRecipes, TaskId::UnlockMoreRecipes});
}

// The kitchen is left out because no task measures its level.
void MeasureBuildingTasks() {
    MeasureMainTask({TaskId::RaiseHenHouse, TaskId::RaiseField, TaskId::RaiseCounter, TaskId::RaiseStreet});
}

void MeasureWorkerTasks() {
    MeasureMainTask(
        {TaskId::HireFrontDesk, TaskId::HireWorkers, TaskId::HireMoreWorkers, TaskId::TrainTopWorkers});
}

/// The warehouse as it is stored: placed hens, resting hens, `newHen` if any, then the empty slots,
/// numbered from 1.
void StoreWarehouse(int newHen = 0) {
    const SavedMap<WarehouseSlot>& slots = State().MyCangKuDic;
    SavedMap<WarehouseSlot> compacted;
    const auto append = [&](WarehouseSlot slot) {
        compacted.emplace(static_cast<int>(compacted.size()) + 1, slot);
    };
    // Two passes, so that each group keeps its own order: slots that are empty, resting and placed
    // become placed, resting and empty, numbered 1, 2 and 3.
    for (const auto& [id, slot] : slots) {
        if (slot.IsPlaced())
            append(slot);
    }
    for (const auto& [id, slot] : slots) {
        if (slot.HasHen() && !slot.IsPlaced())
            append(slot);
    }
    if (newHen != 0)
        append({newHen, 0});
    // Pads the copy back to the old number of slots, since the empty ones were dropped above.
    while (compacted.size() < slots.size())
        append({});
    SavedList::Store(SaveKey::kWarehouse, DataHelper::State().YGCangKuStr, compacted);
}

}  // namespace

void GetMenuInfo() {
    SavedList::Load(SaveKey::kRecipes, DataHelper::State().MenuStr, State().MenuDic);
    MeasureRecipeTasks();
}

void SetMenInfo(int id) {
    State().MenuDic[id] = 1;
    MeasureRecipeTasks();
    SavedList::Store(SaveKey::kRecipes, DataHelper::State().MenuStr, State().MenuDic);
}

void GetChickenBuild() {
    SavedList::Load(SaveKey::kBuildings, DataHelper::State().ChickenBuildStr, State().MyBuildDic);
    MeasureBuildingTasks();
}

void SetChickenBuildEvent(int id) {
    SavedMap<int>& buildings = State().MyBuildDic;
    const int level = SavedList::At(buildings, id, "building");
    buildings[id] = SaturateAdd(level, 1);
    MeasureBuildingTasks();
    SavedList::Store(SaveKey::kBuildings, DataHelper::State().ChickenBuildStr, buildings);
    // Raised last, so that handlers find the new level in the map, the task and the save.
    Game::EventSystem().Run(EventIdType::UpBuildEvent, id);
}

void InitBuildDicFunction() {
    for (const auto& [source, levels] : kLevelTables) {
        State().*levels = ParseBuildingLevels(ConstantText(source));
    }
}

const BuildingLevels& LevelsOfBuilding(int id) {
    if (id < BuildingId::HenHouse || id > BuildingId::Street) {
        throw std::out_of_range(fmt::format("there is no building {}", id));
    }
    // Ids count from 1 and the array from 0: building 3 takes entry 2, `zs_zj_dic`. The check
    // above keeps the index inside the array.
    return State().*kLevelTables[static_cast<std::size_t>(id - BuildingId::HenHouse)].levels;
}

BuildingLevel CurrentBuildingLevel(int id) {
    const BuildingLevels& levels = LevelsOfBuilding(id);
    const int level = SavedList::At(State().MyBuildDic, id, "building");
    const auto found = levels.find(level);
    if (found == levels.end()) {
        throw std::out_of_range(fmt::format("building {} has no level {}", id, level));
    }
    return found->second;
}

void GetPuGong() {
    SavedMap<int>& workers = State().PuGongDic;
    SavedList::Load(SaveKey::kWorkers, DataHelper::State().PuGongStr, workers);
    std::vector<std::pair<int, int>> byLevel(workers.begin(), workers.end());
    // The stable sort leaves workers of equal level in their saved order: "1_0|2_1|3_1|4_0|5_0"
    // gives the order 2, 3, 1, 4, 5. `SetPuGong` does not sort again, so a new level moves a
    // worker only at the next load.
    std::ranges::stable_sort(byLevel, std::greater(), &std::pair<int, int>::second);
    workers = SavedMap<int>(byLevel.begin(), byLevel.end());
    MeasureWorkerTasks();
}

void SetPuGong(int id, int level) {
    State().PuGongDic[id] = level;
    MeasureWorkerTasks();
    SavedList::Store(SaveKey::kWorkers, DataHelper::State().PuGongStr, State().PuGongDic);
}

void GetFHChiInfo() {
    SavedList::Load(SaveKey::kField, DataHelper::State().FuHuaChiStr, State().FuHuaChiDic);
}

void SetFHChiInfo(int id, int spellid, bool isAdd) {
    SavedMap<FieldSlot>& slots = State().FuHuaChiDic;
    const FieldSlot occupant{id, spellid};
    // Adding looks only for empty content, while removing compares both `id` and `spellid`, so the
    // caller must pass the spell that the slot holds.
    auto slot = std::find_if(slots.begin(), slots.end(), [&](const auto& record) {
        return isAdd ? record.second.content == 0 : record.second == occupant;
    });
    // This runs for every egg and chick, so the map is changed in place instead of being read back.
    if (slot != slots.end())
        slot.value() = isAdd ? occupant : FieldSlot{};
    SavedList::Store(SaveKey::kField, DataHelper::State().FuHuaChiStr, slots);
}

int GetChiles() {
    return static_cast<int>(std::ranges::count_if(State().MyCangKuDic,
                                                  [](const auto& record) { return record.second.HasHen(); }));
}

void GetCangKuInfo() {
    SavedList::Load(SaveKey::kWarehouse, DataHelper::State().YGCangKuStr, State().MyCangKuDic);
    MeasureMainTask({TaskId::OwnHen, TaskId::GetGradeBHen, TaskId::CollectHenKinds, TaskId::PlaceHens,
                     TaskId::PlaceMoreHens});
}

bool BuyCangKuInfo(int value) {
    if (GetChiles() == std::ssize(State().MyCangKuDic))
        return false;
    // The new hen goes only into the stored copy, so the load that follows is what brings her into
    // the map and measures the tasks.
    StoreWarehouse(value);
    GetCangKuInfo();
    return true;
}

bool SetCangKuInfo(int id, int value, int upDown) {
    SavedMap<WarehouseSlot>& slots = State().MyCangKuDic;
    // Must come before the assignment below, which would otherwise add a record for an unknown id.
    SavedList::Require(slots, id, "warehouse slot");
    const WarehouseSlot changed{value, upDown};
    // Slot `id` itself is passed over, so a hen may be set again on the nest she already has.
    const auto holdsTheNest = [&](const auto& record) {
        return record.first != id && record.second.IsPlaced() && record.second.nest == upDown;
    };
    if (changed.IsPlaced() && std::ranges::any_of(slots, holdsTheNest))
        return false;
    slots[id] = changed;
    // Measures no task: the warehouse tasks follow at the next `GetCangKuInfo`.
    StoreWarehouse();
    return true;
}

}  // namespace OrvModel::UnitFactory
