#include "data/save/data_helper.h"

#include "data/save/saved_list.h"
#include "engine/engine.h"

namespace OrvModel::DataHelper {
namespace {

/// The text of `count` records from `firstId` on, all empty but for the first.
template <class Value>
std::string NewList(int firstId, int count, Value first = {}) {
    SavedMap<Value> list{{firstId, first}};
    for (int id = firstId + 1; id < firstId + count; ++id)
        list.emplace(id, Value{});
    return SavedList::Format(list);
}

}  // namespace

Fields::Fields()
    : YGCangKuStr(NewList<WarehouseSlot>(1, kWarehouseSlots)),
      FuHuaChiStr(NewList<FieldSlot>(0, kFieldSlots)),
      MenuStr(NewList<int>(1, kRecipeCount, 1)),
      MainTaskStr(NewList<TaskProgress>(1, kMainTaskCount, {0, TaskState::Current})) {}

Fields& State() {
    return engine::PerRun<Fields>();
}

}  // namespace OrvModel::DataHelper
