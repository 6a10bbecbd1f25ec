/*
 * Keeps the chain of main tasks: loads it, writes progress and claims, and works out the current
 * task's progress from the collections. Every change goes through `SetMainTaskInfo`, which stores
 * the list and raises the event. A claim there calls `MakeCurrent`, which may measure the next
 * task and so enter `SetMainTaskInfo` a second time. The collections must be loaded before their
 * tasks are measured, because `Measure` reads only the maps in memory.
 */
#include "data/save/main_tasks.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "core/components/entity.h"
#include "core/helpers/saturate.h"
#include "data/config/config.h"
#include "data/save/collections.h"
#include "data/save/data_helper.h"
#include "data/save/save_keys.h"
#include "data/save/saved_list.h"

namespace OrvModel::UnitFactory {
namespace {

constexpr int kFrontDeskWorker = 4;

template <class Value, class Predicate>
int Count(const SavedMap<Value>& map, Predicate predicate) {
    // `std::invoke` lets callers pass a member function such as `&WarehouseSlot::IsPlaced` as well
    // as a lambda.
    return static_cast<int>(std::ranges::count_if(
        map, [&](const auto& record) { return std::invoke(predicate, record.second); }));
}

int CountHenKinds() {
    std::set<int> kinds;
    // The set counts a kind once however many hens share it: hens 3, 3 and 7 make 2.
    for (const auto& [id, slot] : State().MyCangKuDic) {
        if (slot.HasHen())
            kinds.insert(slot.hen);
    }
    return static_cast<int>(kinds.size());
}

bool IsPlacedGradeB(const WarehouseSlot& slot) {
    // The placement test comes first, so no table row is looked up for an empty slot.
    return slot.IsPlaced() && GetConfig<Chicken>(slot.hen)->PingZhi == HenGrade::B;
}

/// The progress that the collections give a task, or nothing when they have no say in it.
std::optional<int> Measure(int id) {
    const Fields& state = State();
    const TaskProgress task = SavedList::At(state.MainTaskDic, id, "task");
    const auto levelOf = [&](int building) { return SavedList::At(state.MyBuildDic, building, "building"); };
    switch (id) {
        case TaskId::OwnHen:
            // `MeasureMainTask` writes its result with the state `Current`, which would undo the
            // claim.
            if (task.state == TaskState::Claimed)
                return std::nullopt;
            return GetChiles();
        case TaskId::GetGradeBHen:
            // Buying such a hen counts too, though she then rests in the warehouse.
            return std::max(task.progress, Count(state.MyCangKuDic, IsPlacedGradeB) > 0 ? 1 : 0);
        case TaskId::HireFrontDesk:
            if (task.progress != 0)
                return std::nullopt;
            if (SavedList::At(state.PuGongDic, kFrontDeskWorker, "worker") == 0)
                return std::nullopt;
            return 1;
        case TaskId::UnlockRecipes:
        case TaskId::UnlockMoreRecipes:
            return Count(state.MenuDic, [](int unlocked) { return unlocked == 1; });
        case TaskId::CollectHenKinds:
            return CountHenKinds();
        case TaskId::HireWorkers:
        case TaskId::HireMoreWorkers:
            return Count(state.PuGongDic, [](int level) { return level != 0; });
        case TaskId::TrainTopWorkers:
            return Count(state.PuGongDic, [](int level) { return level == kTopWorkerLevel; });
        case TaskId::PlaceHens:
        case TaskId::PlaceMoreHens:
            return Count(state.MyCangKuDic, &WarehouseSlot::IsPlaced);
        case TaskId::RaiseHenHouse:
            return levelOf(BuildingId::HenHouse);
        case TaskId::RaiseField:
            return levelOf(BuildingId::Field);
        case TaskId::RaiseCounter:
            return levelOf(BuildingId::Counter);
        case TaskId::RaiseStreet:
            return levelOf(BuildingId::Street);
        default:
            // No value, rather than 0, leaves the stored progress untouched.
            return std::nullopt;
    }
}

// `CurMainTaskId` must be set before measuring, since `MeasureMainTask` looks only at the current
// task. The nested write has the state `Current`, so it starts no further task and the recursion
// ends there.
void MakeCurrent(int id) {
    State().MainTaskDic.at(id).state = TaskState::Current;
    State().CurMainTaskId = id;
    // The earlier tasks start from their stored progress; the later ones from what is owned.
    if (id >= TaskId::HireFrontDesk)
        MeasureMainTask({id});
}

}  // namespace

void GetMainTaskInfo() {
    Fields& state = State();
    SavedList::Load(SaveKey::kTasks, DataHelper::State().MainTaskStr, state.MainTaskDic);
    for (const auto& [id, task] : state.MainTaskDic) {
        if (task.state == TaskState::Current)
            state.CurMainTaskId = id;
    }
}

void SetMainTaskInfo(int id, int number, TaskState type) {
    Fields& state = State();
    const TaskProgress changed{number, type};
    // An unchanged value is skipped only if this task was also the last one written. The first
    // write after another task still stores and raises the event.
    if (SavedList::At(state.MainTaskDic, id, "task") == changed && id == state.m_lastId)
        return;
    const bool startsNext = type == TaskState::Claimed && id < kMainTaskCount;
    // Checked before anything changes, so a missing successor leaves the chain as it was. Claiming
    // task 39 needs task 40; claiming 40 needs none.
    if (startsNext)
        SavedList::Require(state.MainTaskDic, id + 1, "task");

    state.MainTaskDic.at(id) = changed;
    // Set before `MakeCurrent`, whose nested write may move it on to the next id.
    state.m_lastId = id;
    if (startsNext)
        MakeCurrent(id + 1);
    SavedList::Store(SaveKey::kTasks, DataHelper::State().MainTaskStr, state.MainTaskDic);
    // Names the current task, not always the one written: claiming task 5 announces 6.
    Game::EventSystem().Run(EventIdType::SetMainTaskEvent, state.CurMainTaskId);
}

bool AdvanceMainTask(int id) {
    if (State().CurMainTaskId != id)
        return false;
    const int progress = SavedList::At(State().MainTaskDic, id, "task").progress;
    SetMainTaskInfo(id, SaturateAdd(progress, 1), TaskState::Current);
    return true;
}

void MeasureMainTask(std::initializer_list<int> ids) {
    const int current = State().CurMainTaskId;
    if (std::ranges::find(ids, current) == ids.end())
        return;
    // Tests for a value, not for a nonzero one, so a measured 0 is written too. Progress can fall:
    // with three hens placed, taking one off turns 3 into 2.
    if (const auto progress = Measure(current)) {
        SetMainTaskInfo(current, *progress, TaskState::Current);
    }
}

}  // namespace OrvModel::UnitFactory
