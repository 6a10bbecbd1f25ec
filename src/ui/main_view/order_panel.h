#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/config/config.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

/// The main view's board by the kitchen. It lists the chicks that the accepted order needs, and counts them
/// down as they arrive.
class OrderPanel {
public:
    explicit OrderPanel(const engine::ObjectHandle& menuObj);

    /// Shows the dish's first four kinds of chick. Throws at a kind that is unknown or listed twice.
    void SetScaneMenu(const Record<Menu>& dish);
    /// Counts a chick that has arrived, unless the order has no use for it.
    void UpdateMenuEvent(int chickId, int spellId);
    void CleanMenuShow();

private:
    static constexpr int kSlotCount = 4;

    struct Slot {
        engine::ObjectHandle item;
        ImageHandle icon;
        TextHandle numberTxt;
    };

    /// One kind of chick in the order.
    struct ScaneMenuClass {
        int id = 0;
        /// How many are still missing.
        int count = 0;
        TextHandle text;
        std::string name;
    };

    std::array<Slot, kSlotCount> menu_items;
    /// By chick id.
    std::map<int, ScaneMenuClass> m_menuScaneDic;
    /// The chick ids in the dish's order.
    std::vector<int> m_menuList;
};

}  // namespace OrvModel
