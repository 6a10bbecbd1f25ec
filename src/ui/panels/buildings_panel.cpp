/*
 * Lists the buildings with their levels and sells the next level of each. OpenZhuangShiView and
 * every purchase go through InitZhuangShi, which creates missing rows with MakeRow and redraws
 * them all with Draw. Draw puts a handler on the upgrade button only when the coins suffice, and
 * that handler leads to UpBuild, which pays, raises the level and redraws. Levels live in
 * UnitFactory's state and coins in DataHelper's; the rows hold only widgets.
 */
#include "ui/panels/buildings_panel.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

#include "data/config/constants.h"
#include "data/save/saved_game.h"
#include "services/audio/sounds.h"
#include "shop/tutorial_talk.h"
#include "ui/panels/price_check.h"

namespace OrvModel {
namespace {

constexpr engine::Color kAffordable{1, 1, 1, 1};
constexpr engine::Color kTooDear{1, 0, 0, 1};

/// What a level's effect counts, in the order of `BuildingId`.
constexpr std::array<std::string_view, 5> kEffectUnits{"员工槽位", "小鸡容纳量", "%炸鸡效率", "最多小费",
                                                       "最大排队位置"};

}  // namespace

BuildingsPanel::BuildingsPanel(MainViewShell& view, const engine::ObjectHandle& zhuanShiView)
    : view_(view),
      panel_(zhuanShiView),
      zs_content(panel_->Find("jianZhuList/Scroll View/Viewport/Content")),
      zs_itemObj(zs_content->Find("Item")) {
    view.AddCoinText(panel_->Find<engine::Text>("jianZhuList/globBg/InfoGlobTxt"));
    for (const char* path : {"bgBtn", "jianZhuList/closeBtn"}) {
        BindButton(panel_, path, [this] { panel_->SetActive(false); });
    }
}

void BuildingsPanel::OpenZhuangShiView() {
    panel_->SetActive(true);
    if (DataHelper::State().IsFristZhuangShi == 0) {
        DataHelper::State().IsFristZhuangShi = 1;
        UnitFactory::SetFristZhuangShi();
        RequestTalk(TutorialTalk::BuildingsOpened);
    }
    PlayEffect(SoundName::Click);
    InitZhuangShi();
}

void BuildingsPanel::InitZhuangShi() {
    UnitFactory::GetChickenBuild();
    for (const auto& [building, level] : UnitFactory::State().MyBuildDic) {
        // A row is made once and then reused, so opening the panel again adds no duplicates.
        if (!BuildClassDic.contains(building)) {
            BuildClassDic.emplace(building, MakeRow(building));
        }
        Draw(BuildClassDic.at(building), level);
    }
}

BuildingsPanel::BuildClass BuildingsPanel::MakeRow(int building) const {
    const Constant look = *BuildingLook(building);
    const engine::ObjectHandle item = AddRow(zs_itemObj, zs_content);
    BuildClass row{.id = building,
                   .icon = item->Find<engine::Image>("icon"),
                   .name = item->Find<engine::Text>("nameTxt"),
                   .xqTxt = item->Find<engine::Text>("xqTxt"),
                   .lvTxt = item->Find<engine::Text>("lvTxt"),
                   .upBtn = item->Find<engine::Button>("upBtn"),
                   .maxObj = item->Find("maxObj"),
                   .globTxt = item->Find<engine::Text>("upBtn/globTxt"),
                   .jyTxt = item->Find<engine::Text>("jyTxt")};
    // The ChangLiang column of this constant serves as the path of the building's picture.
    SetPicture(row.icon, look.ChangLiang);
    row.name->text = look.Name;
    return row;
}

void BuildingsPanel::Draw(const BuildClass& row, int level) {
    const BuildingLevel current = UnitFactory::CurrentBuildingLevel(row.id);
    // The ids must follow one another from HenHouse on, in the order of the units; at() throws for
    // an id outside the five. An effect of 20 in the third building reads "+20%" and then the rest
    // of its unit.
    const std::string_view unit = kEffectUnits.at(static_cast<std::size_t>(row.id - BuildingId::HenHouse));
    row.lvTxt->text = fmt::format("LV.{}", level);
    row.xqTxt->text = fmt::format("+{}{}", current.effect, unit);
    row.jyTxt->text = fmt::format("+{}经验", current.experience);

    // Levels count from 1, so with 10 levels a building at 10 is finished and one at 9 can still
    // rise.
    const bool atTop = level >= std::ssize(UnitFactory::LevelsOfBuilding(row.id));
    row.maxObj->SetActive(atTop);
    SetShown(row.upBtn, !atTop);
    row.upBtn->onClick.Clear();
    if (atTop) {
        return;
    }
    // The price of the next level stands in the record of the current one.
    const bool affordable = DataHelper::State().Glob >= current.price;
    row.globTxt->text = std::to_string(current.price);
    row.globTxt->color = affordable ? kAffordable : kTooDear;
    row.upBtn->clickable = affordable;
    if (affordable) {
        // The handler keeps the price of this drawing, so a row has to be redrawn after its level
        // changes, or the old price would be charged.
        row.upBtn->onClick.Add(
            [this, id = row.id, price = current.price, level] { UpBuild(id, price, level); });
    }
}

void BuildingsPanel::UpBuild(int buildId, int price, int /*lv*/) {
    if (!CanPay(view_, price)) {
        // The coins went after the rows were drawn; now they show it.
        InitZhuangShi();
        return;
    }
    view_.UpdateGlobEvent(-price);
    UnitFactory::SetChickenBuildEvent(buildId);
    // The redraw comes after both the payment and the new level: fewer coins can turn the price of
    // any other row red.
    InitZhuangShi();
    view_.SetJiWoEvent();
}

}  // namespace OrvModel
