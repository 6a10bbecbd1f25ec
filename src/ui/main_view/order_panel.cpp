/*
 * Fills up to four slots from a dish's materials and lowers their numbers as chicks arrive. The
 * map holds what is missing of each kind, and the list keeps the dish's order, which a map sorted
 * by id would lose.
 */
#include "ui/main_view/order_panel.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include <fmt/core.h>

#include "core/helpers/saturate.h"
#include "data/config/columns.h"

namespace OrvModel {
namespace {

/// With a spell on it, this kind of chick stands in for any other.
constexpr int kStandInChick = 7;

}  // namespace

OrderPanel::OrderPanel(const engine::ObjectHandle& menuObj) {
    for (int number = 1; Slot & slot : menu_items) {
        const engine::ObjectHandle item = menuObj->Find(fmt::format("item{}", number++));
        slot = {item, item->Find<engine::Image>("icon"), item->Find<engine::Text>("nameTxt")};
    }
}

void OrderPanel::SetScaneMenu(const Record<Menu>& dish) {
    m_menuScaneDic.clear();
    m_menuList.clear();
    CleanMenuShow();
    const std::vector<IdAmount> materials = ParseAmounts(dish->Materials);
    // Of a dish with five kinds, the fifth is neither shown nor counted. With two kinds, the last
    // two slots stay hidden, as `CleanMenuShow` left them.
    for (std::size_t i = 0; i < std::min(materials.size(), menu_items.size()); ++i) {
        const auto [id, count] = materials[i];
        if (m_menuScaneDic.contains(id)) {
            throw std::invalid_argument(fmt::format("Menu {} lists chick {} twice", dish->Id, id));
        }
        const Record<Chick> chick = GetConfig<Chick>(id);
        const Slot& slot = menu_items[i];
        SetPicture(slot.icon, "Bundles/xiaoji/" + chick->Icon);
        slot.numberTxt->text = fmt::format("x{}", count);
        slot.item->SetActive(true);
        m_menuScaneDic[id] = {id, count, slot.numberTxt, chick->Name};
        m_menuList.push_back(id);
    }
}

void OrderPanel::UpdateMenuEvent(int chickId, int spellId) {
    const bool standsIn = chickId == kStandInChick && spellId != 0;
    const auto counted = std::ranges::find_if(
        m_menuList, [&](int id) { return standsIn ? m_menuScaneDic.at(id).count > 0 : id == chickId; });
    if (counted == m_menuList.end()) {
        return;
    }
    ScaneMenuClass& material = m_menuScaneDic.at(*counted);
    material.count = SaturateSub(material.count, 1);
    material.text->text = fmt::format(" x{}", material.count);
}

// Hides the slots but keeps the counts.
void OrderPanel::CleanMenuShow() {
    for (const Slot& slot : menu_items) {
        slot.item->SetActive(false);
    }
}

}  // namespace OrvModel
