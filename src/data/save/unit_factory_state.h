#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/config/columns.h"
#include "data/save/ids.h"

namespace OrvModel {

/// A saved list, in the order in which it is stored.
template <class Value>
using SavedMap = tsl::ordered_map<int, Value>;

struct TaskProgress {
    int progress = 0;
    TaskState state = TaskState::Locked;
    bool operator==(const TaskProgress&) const = default;
};

/// A place in the hatching field.
struct FieldSlot {
    /// Chicks have the ids below this one and eggs those above it.
    static constexpr int kEggIdBase = 1000;

    int content = 0;  ///< A `Chick` or an `Egg`; 0 when empty.
    int spell = 0;

    bool IsChick() const { return content > 0 && content < kEggIdBase; }
    bool IsEgg() const { return content > kEggIdBase; }
    bool operator==(const FieldSlot&) const = default;
};

/// A place in the warehouse.
struct WarehouseSlot {
    int hen = 0;   ///< A `Chicken`; 0 when empty.
    int nest = 0;  ///< Counted from 1; 0 while she rests.

    bool HasHen() const { return hen != 0; }
    bool IsPlaced() const { return hen != 0 && nest != 0; }
    bool operator==(const WarehouseSlot&) const = default;
};

namespace UnitFactory {

/// The prefix of the saved keys.
inline constexpr std::string_view user_key = "kov_zhaJi";

/// The saved lists in their parsed form, and the flags that the shop and the views share, for one
/// run. A getter rebuilds its map, so keep no iterator or reference into one across a call that may
/// reach a getter or a setter.
struct Fields {
    std::string DeviceId;
    ScaneType CurScaneType = ScaneType::Main;
    bool ShowRed = false;
    int CurLv = 1;
    int Glob = 0;     ///< Not the player's coins: those are in `DataHelper`.
    int ZuanShi = 0;  ///< "Diamonds".
    TutorialState NoviciateModeIng = TutorialState::Running;
    bool IsSend15 = false;        ///< The tutorial has been told of the first chick.
    bool IsTeShuChanDan = false;  ///< The tutorial's "special laying" has happened.
    bool IsGoNext = false;        ///< The publisher's services have started.

    SavedMap<std::string> QianDaoDic;  ///< "Sign-in": day to "1" when claimed, else "0".
    SavedMap<TaskProgress> MainTaskDic;
    int CurMainTaskId = TaskId::OwnHen;
    int m_lastId = 0;                     ///< The task that was changed last.
    SavedMap<int> ShopBuyWeiStrDic;       ///< Blind box to 1 when bought.
    SavedMap<int> MyBuildDic;             ///< Building to level.
    SavedMap<int> PuGongDic;              ///< "Worker": `Staff` id to level, 0 when not hired.
    SavedMap<FieldSlot> FuHuaChiDic;      ///< "Hatching pool", slots from 0.
    SavedMap<WarehouseSlot> MyCangKuDic;  ///< "Warehouse", slots from 1.
    SavedMap<int> MenuDic;                ///< Recipe to 1 when unlocked.
    SavedMap<std::vector<int>> MyChickenDic;

    BuildingLevels zs_cd_dic;  ///< The hen house ("chan dan", laying).
    BuildingLevels zs_fd_dic;  ///< The field ("fu dan", hatching).
    BuildingLevels zs_zj_dic;  ///< The kitchen ("zha ji", frying).
    BuildingLevels zs_gt_dic;  ///< The counter ("gui tai").
    BuildingLevels zs_pd_dic;  ///< The street front ("pai dui", queueing).
};

Fields& State();

inline bool IsTutorialRunning() {
    return State().NoviciateModeIng == TutorialState::Running;
}

}  // namespace UnitFactory
}  // namespace OrvModel
