#include "ui/main_view/shop_overlay.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "data/save/saved_game.h"
#include "shop/farm/staff_mng.h"
#include "ui/helpers/screen_placing.h"

namespace OrvModel {
namespace {

constexpr engine::Vec3 kNestButtonScale{0.7F, 0.7F, 0};
constexpr engine::Vec3 kOneUnitLower{0, -1, 0};

void PlaceOver(const engine::ObjectHandle& anchor, engine::SceneObject& widget, engine::Vec3 offset = {}) {
    UnitFactory::ShowTowerUpgrade(anchor->Position() + offset, widget);
}

}  // namespace

ShopOverlay::ShopOverlay(const engine::ObjectHandle& hud, const std::function<void(int)>& onNestTapped)
    : m_menuObj(hud->Find("menuObj")),
      info_yiJianSellPanl(hud->Find("yiJianSellPanl")),
      m_pig(hud->Find("pig")),
      m_midJiWoObj(hud->Find("midJiWo")),
      xsyd_jiWoBg(m_midJiWoObj->Find("YinDaoUI")),
      xsyd_effect_point(m_midJiWoObj->Find("effect_point")) {
    const engine::ObjectHandle m_chieckItemBtn = m_midJiWoObj->Find("chieckItem");
    for (int nest = 1; ButtonHandle & button : m_chieckWoAddDic) {
        const engine::ObjectHandle copy = AddRow(m_chieckItemBtn, m_midJiWoObj);
        copy->SetActive(false);
        copy->SetLocalScale(kNestButtonScale);
        button = copy->Get<engine::Button>();
        button->onClick.Add(std::bind_front(onNestTapped, nest++));
    }
    // The dimmer darkens the other nests' buttons too, and the hand is in front of everything.
    xsyd_jiWoBg->SetAsLastSibling();
    xsyd_effect_point->SetAsLastSibling();
}

void ShopOverlay::ShowAddFuHaoJiWoEvent(const std::vector<engine::ObjectHandle>& nests,
                                        const engine::ObjectHandle& order, const engine::ObjectHandle& sell) {
    for (std::size_t jw_index = 0; jw_index < m_chieckWoAddDic.size(); ++jw_index) {
        PlaceOver(nests.at(jw_index), m_chieckWoAddDic[jw_index]->Owner());
        m_v3List.push_back(nests[jw_index]);
    }
    PlaceOver(order, *m_menuObj);
    PlaceOver(sell, *info_yiJianSellPanl);
    m_scaneMenu = order;
    m_scaneYJ = sell;
}

void ShopOverlay::SetPigObjEvent(const engine::ObjectHandle& pig) {
    m_scanePig = pig;
    PlacePig();
}

void ShopOverlay::UpdateJiWoPosEvent() {
    if (m_v3List.empty()) {
        return;
    }
    for (std::size_t i = 0; i < m_chieckWoAddDic.size(); ++i) {
        PlaceOver(m_v3List.at(i), m_chieckWoAddDic[i]->Owner());
    }
    PlaceTutorialMarks();
    PlaceOver(m_scaneMenu, *m_menuObj);
    PlaceOver(m_scaneYJ, *info_yiJianSellPanl);
    if (m_scanePig) {
        PlacePig();
    }
}

void ShopOverlay::FollowShop() {
    // This anchor is the last to be handed over, and goes when the shop does.
    if (!m_scaneYJ) {
        return;
    }
    const engine::Vec3 origin = UnitFactory::WorldPointToUILocalPoint(engine::Vec3(0), *m_menuObj);
    if (std::exchange(shopOrigin_, origin) != origin) {
        UpdateJiWoPosEvent();
    }
}

void ShopOverlay::SetJiWoEvent() {
    UnitFactory::GetChickenBuild();
    const int built = std::min(UnitFactory::State().MyBuildDic.at(BuildingId::HenHouse), kNestCount);
    for (int nest = 1; nest <= built; ++nest) {
        RefreshNestButton(nest);
    }
}

void ShopOverlay::RefreshNestButton(int nest) {
    SetShown(m_chieckWoAddDic.at(static_cast<std::size_t>(nest) - 1), !StaffMng::HasHenIn(nest));
}

void ShopOverlay::MuseClickUI(int /*id*/) {
    PlaceTutorialMarks();
    xsyd_jiWoBg->SetActive(true);
    xsyd_effect_point->SetActive(true);
}

void ShopOverlay::ReturnNestPointer() {
    if (xsyd_jiWoBg->IsActive()) {
        xsyd_effect_point->SetActive(true);
    }
}

void ShopOverlay::PlaceTutorialMarks() {
    // The dimmer has a hole in its middle.
    PlaceOver(m_v3List.at(0), *xsyd_jiWoBg);
    PlaceOver(m_v3List.at(0), *xsyd_effect_point, kOneUnitLower);
}

void ShopOverlay::PlacePig() {
    PlaceOver(m_scanePig, *m_pig, kOneUnitLower);
}

}  // namespace OrvModel
