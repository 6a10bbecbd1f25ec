#pragma once

#include <functional>
#include <map>

#include "data/config/config.h"
#include "data/save/unit_factory_state.h"
#include "ui/panels/staff/yuan_gong_class.h"

namespace OrvModel {

/// The staff panel's picture of the warehouse. A row belongs to a slot, not to a hen: the hens change slots
/// whenever the warehouse is saved.
class HenList {
public:
    using TapAction = std::function<void(const Record<Chicken>& hen, int nest, int slot)>;

    HenList(const engine::ObjectHandle& scrollView, TapAction onHenTapped);

    /// Reloads the warehouse and shows it. The first call makes the rows.
    void Draw();

private:
    void AddSlot(int slot);
    void ShowHen(const YuanGongClass& row, WarehouseSlot content) const;

    TapAction onHenTapped_;
    engine::ObjectHandle yg_oneContent;
    engine::ObjectHandle yg_oneItem;
    /// The rows, by slot.
    std::map<int, YuanGongClass> YuanGongClassDic;
};

}  // namespace OrvModel
