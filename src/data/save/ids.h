#pragma once

// Buildings and tasks are numbers in the tables, the events and the save, so their names convert
// to int.
namespace OrvModel {

namespace BuildingId {
enum : int { HenHouse = 1, Field = 2, Kitchen = 3, Counter = 4, Street = 5 };
}

/// The tasks that something in the game feeds.
namespace TaskId {
enum : int {
    OwnHen = 1,
    HatchChicks = 2,
    FryOrders = 3,
    GetGradeBHen = 4,
    HireFrontDesk = 5,
    UnlockRecipes = 6,
    CollectHenKinds = 7,
    RaiseHenHouse = 8,
    HireWorkers = 9,
    UnlockMoreRecipes = 10,
    RaiseField = 11,
    RaiseCounter = 12,
    HireMoreWorkers = 13,
    PlaceHens = 14,
    RaiseStreet = 15,
    TrainTopWorkers = 16,
    PlaceMoreHens = 17,
};
}

enum class TaskState { Locked = 0, Current = 1, Claimed = 2 };
enum class TutorialState { Running = 1, Done = 2 };
enum class ScaneType { Main = 0, OutGame = 1, Hand = 2 };

inline constexpr int kMainTaskCount = 40;
inline constexpr int kRecipeCount = 15;
inline constexpr int kWarehouseSlots = 50;
/// The hen house has this many nests, counted from 1, whatever its level offers.
inline constexpr int kNestCount = 8;
inline constexpr int kFieldSlots = 151;
inline constexpr int kTopWorkerLevel = 10;

}  // namespace OrvModel
