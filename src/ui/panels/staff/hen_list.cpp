/*
 * Keeps one row for each warehouse slot, made when the slot first turns up and refilled on later
 * drawings. Draw reloads the slots, then gives each row either a hen's picture, texts and tap
 * action or an empty look without one.
 */
#include "ui/panels/staff/hen_list.h"

#include <fmt/format.h>

#include <utility>

#include "data/save/collections.h"
#include "ui/panels/pictures.h"

namespace OrvModel {
namespace {

void ShowEmpty(const YuanGongClass& row) {
    SetPicture(row.icon, Pictures::kEmpty);
    row.name->text.clear();
    // Rows are reused, so the action of a hen that has left must go, or a tap would still open her
    // page.
    row.itemBtn->onClick.Clear();
}

}  // namespace

HenList::HenList(const engine::ObjectHandle& scrollView, TapAction onHenTapped)
    : onHenTapped_(std::move(onHenTapped)),
      yg_oneContent(scrollView->Find("Viewport/Content")),
      yg_oneItem(yg_oneContent->Find("Item")) {}

void HenList::Draw() {
    UnitFactory::GetCangKuInfo();
    for (const auto& [slot, content] : UnitFactory::State().MyCangKuDic) {
        const bool isNew = !YuanGongClassDic.contains(slot);
        if (isNew) {
            AddSlot(slot);
        }
        const YuanGongClass& row = YuanGongClassDic.at(slot);
        if (content.HasHen()) {
            ShowHen(row, content);
        } else {
            ShowEmpty(row);
        }
        // The empty box is only there on the first visit.
        SetShown(row.icon, content.HasHen() || isNew);
        SetShown(row.pinZhi, content.HasHen());
        // ShowHen writes a caption for a resting hen too, with her nest of 0; hiding the badge
        // keeps it out of sight.
        row.scxObj->SetActive(content.IsPlaced());
        row.mengBan->SetActive(false);
    }
}

void HenList::AddSlot(int slot) {
    const engine::ObjectHandle object = AddRow(yg_oneItem, yg_oneContent);
    YuanGongClass row(slot, object, "scxNum/scxTxt");
    row.checkId = slot;
    row.pinZhi = object->Find<engine::Image>("pzImage");
    YuanGongClassDic.emplace(slot, std::move(row));
}

void HenList::ShowHen(const YuanGongClass& row, WarehouseSlot content) const {
    const Record<Chicken> hen = GetConfig<Chicken>(content.hen);
    SetPicture(row.icon, Pictures::OfHen(*hen));
    SetPicture(row.pinZhi, Pictures::OfGrade(*hen));
    row.name->text = hen->Name;
    row.scxName->text = fmt::format("{}号生产线", content.nest);
    // Hen, nest and slot are bound as they are at this drawing, so a change to the warehouse needs
    // another Draw.
    row.itemBtn->onClick.Set(std::bind_front(onHenTapped_, hen, content.nest, row.id));
}

}  // namespace OrvModel
