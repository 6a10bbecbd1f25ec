/*
 * Fills the hen's part of the detail frame and carries out what the player chooses there. Opening
 * the page binds its buttons to the hen, slot and nest of that moment. Placing and taking out both
 * go through DownChilken, while a sale passes through the sale box to SellOver. A successful
 * change is written to the warehouse before the frame closes and an Aftermath callback tells the
 * panel.
 */
#include "ui/panels/staff/hen_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/components/entity.h"
#include "data/save/collections.h"
#include "services/audio/sounds.h"
#include "ui/panels/pictures.h"

namespace OrvModel {
namespace {

/// How many hens may work at a time.
int WorkSlots() {
    return UnitFactory::CurrentBuildingLevel(BuildingId::HenHouse).effect;
}

// Compares the number of placed hens with the hen house's current effect: with an effect of 3, the
// third placed hen makes this true.
bool AreWorkSlotsFull() {
    const auto isWorking = [](const auto& record) { return record.second.IsPlaced(); };
    return std::ranges::count_if(UnitFactory::State().MyCangKuDic, isWorking) >= WorkSlots();
}

/// The first nest when none is free; a hen is then refused before it matters.
int LowestFreeNest() {
    // Nests count from 1, since 0 means none. With three work slots and nests 1 and 3 taken, the
    // loop passes over 1 and returns 2.
    for (int nest = 1; nest <= WorkSlots(); ++nest) {
        const auto sitsThere = [nest](const auto& record) {
            return record.second.IsPlaced() && record.second.nest == nest;
        };
        if (std::ranges::none_of(UnitFactory::State().MyCangKuDic, sitsThere)) {
            return nest;
        }
    }
    return 1;
}

}  // namespace

HenPage::HenPage(MainViewShell& shell, const engine::ObjectHandle& panel, DetailFrame& frame,
                 Aftermath aftermath)
    : shell_(shell),
      frame_(frame),
      aftermath_(std::move(aftermath)),
      saleBox_(panel),
      xqk_icon(frame.HenPart()->Find<engine::Image>("icon")),
      xqk_nameTxt(frame.HenPart()->Find<engine::Text>("nameTxt")),
      xqk_jianJieTxt(frame.HenPart()->Find<engine::Text>("jianJieTxt")),
      xqk_typeTxt(frame.HenPart()->Find<engine::Text>("type/typeTxt")),
      xqk_jieBieImage(frame.HenPart()->Find<engine::Image>("jibieImage")),
      xqk_upBtn(frame.HenPart()->Find<engine::Button>("upBtn")),
      xqk_upBtnTxt(frame.HenPart()->Find<engine::Text>("upBtn/upTxt")),
      xqk_downBtn(frame.HenPart()->Find<engine::Button>("downBtn")),
      xqk_sellBtn(frame.HenPart()->Find<engine::Button>("sellBtn")),
      xqk_sellTxt(frame.HenPart()->Find<engine::Text>("sellBtn/sellTxt")) {}

void HenPage::OpenXQJiYuanGongView(const Record<Chicken>& chicken, int up, int weiId) {
    PlayEffect(SoundName::Click);
    frame_.Show(frame_.HenPart());
    xqk_nameTxt->text = chicken->Name;
    SetPicture(xqk_icon, Pictures::OfHen(*chicken));
    xqk_jianJieTxt->text = chicken->Info;
    xqk_sellTxt->text = std::to_string(chicken->Price);
    SetPicture(xqk_jieBieImage, Pictures::OfGrade(*chicken));

    const bool isWorking = up != 0;
    SetShown(xqk_downBtn, isWorking);
    SetShown(xqk_upBtn, !isWorking);
    SetShown(xqk_sellBtn, !isWorking);
    if (isWorking) {
        xqk_typeTxt->text = fmt::format("{}号线工作中", up);
        xqk_downBtn->onClick.Set([=, this] { DownChilken(weiId, chicken, up, false); });
        return;
    }
    xqk_typeTxt->text = "休息中";
    xqk_upBtnTxt->text = "上场";
    // The nest is picked while the page opens, and the button's action keeps that number.
    const int target = LowestFreeNest();
    xqk_upBtn->onClick.Set([=, this] { DownChilken(weiId, chicken, target, true); });
    xqk_sellBtn->onClick.Set([=, this] { SellJiGong(weiId, chicken, target); });
}

void HenPage::DownChilken(int wei, const Record<Chicken>& chicken, int up, bool isUp) {
    // The limit applies only to placing, so a hen can be taken out while all slots are in use. A
    // refusal changes nothing and leaves the page open.
    if (isUp && AreWorkSlotsFull()) {
        shell_.ShowTip("工作槽位已满!");
        PlayEffect(SoundName::TooFewCoins);
        return;
    }
    PlayEffect(SoundName::Click);
    Game::EventSystem().Run(EventIdType::SetChileckEvent, chicken, up, isUp);
    // Taking a hen out of nest 2 passes 2 to the event and to the button's refresh, but stores 0
    // in her slot.
    UnitFactory::SetCangKuInfo(wei, chicken->Id, isUp ? up : 0);
    shell_.RefreshNestButton(up);
    frame_.Hide();
    aftermath_.onMoved();
}

void HenPage::SellJiGong(int wei, const Record<Chicken>& chicken, int /*up*/) {
    PlayEffect(SoundName::Click);
    saleBox_.Ask(*chicken, [=, this] { SellOver(wei, chicken->Price, chicken->Name); });
}

void HenPage::SellOver(int wei, int money, const std::string& name) {
    // This is checked once the player has agreed. It returns before the slot or the coins change,
    // and the box and the page stay open.
    if (UnitFactory::GetChiles() == 1) {
        shell_.ShowTip("不可售卖最后一只生产员!");
        return;
    }
    PlayEffect(SoundName::Click);
    UnitFactory::SetCangKuInfo(wei, 0, 0);
    shell_.UpdateGlobEvent(money);
    frame_.Hide();
    saleBox_.Hide();
    shell_.ShowTip(fmt::format("成功出售{}!", name));
    aftermath_.onSold();
}

}  // namespace OrvModel
