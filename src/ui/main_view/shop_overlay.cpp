/*
 * Keeps HUD widgets over their places in the shop: the nests' buttons, the order board, the sell
 * button, the pig's tag and the tutorial's marks. The shop hands over its anchors by event, and
 * `FollowShop` has everything placed again once the shop has shifted on the screen. The board and
 * the sell button then fade by where they have landed, so placing comes before fading. The number
 * of built hen houses in the saved state decides which nests get a button and which are boarded
 * up.
 */
#include "ui/main_view/shop_overlay.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "data/save/saved_game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "shop/farm/staff_mng.h"
#include "ui/helpers/screen_placing.h"

namespace OrvModel {
namespace {

constexpr engine::Vec3 kNestButtonScale{0.7F, 0.7F, 0};
constexpr engine::Vec3 kOneUnitLower{0, -1, 0};

void PlaceOver(const engine::ObjectHandle& anchor, engine::SceneObject& widget, engine::Vec3 offset = {}) {
    UnitFactory::ShowTowerUpgrade(anchor->Position() + offset, widget);
}

/// How much of `part`'s height lies under `bar` on the screen, from 0 to 1.
float ShareUnder(const engine::SceneObject& part, const engine::ObjectHandle& bar) {
    // A bar that is missing or hidden covers nothing.
    if (!bar || !bar->IsActiveInScene()) {
        return 0;
    }
    const engine::Box box = engine::ScreenBox(part);
    const engine::Box overlap = box.Intersection(engine::ScreenBox(*bar));
    // For a part 100 high with 20 of it under the bar, this gives 0.2. The width of the overlap
    // doesn't matter.
    return overlap.IsEmpty() ? 0 : overlap.Size().y / box.Size().y;
}

/// A widget that slides under one of the HUD's bars fades out before a quarter of it is under, rather than
/// peek out from beneath the bar or lie on its buttons.
void FadeUnder(const engine::SceneObject& part, engine::Group& fade,
               std::initializer_list<engine::ObjectHandle> bars) {
    float share = 0;
    for (const engine::ObjectHandle& bar : bars) {
        // The bar that covers the most decides; the shares are not added up.
        share = std::max(share, ShareUnder(part, bar));
    }
    // A share of 0.1 leaves an opacity of 0.6, and 0.25 leaves none. Beyond that the sum turns
    // negative, hence the clamp. It is worked out afresh each time, so a widget that slides out
    // again comes back.
    fade.color = {1, 1, 1, std::clamp(1 - 4 * share, 0.0F, 1.0F)};
}

}  // namespace

ShopOverlay::ShopOverlay(const engine::ObjectHandle& hud, const std::function<void(int)>& onNestTapped)
    : m_menuObj(hud->Find("menuObj")),
      info_yiJianSellPanl(hud->Find("yiJianSellPanl")),
      m_pig(hud->Find("pig")),
      m_midJiWoObj(hud->Find("midJiWo")),
      xsyd_jiWoBg(m_midJiWoObj->Find("YinDaoUI")),
      xsyd_effect_point(m_midJiWoObj->Find("effect_point")),
      setBtn_(hud->Find("setBtn")),
      taskBar_(hud->Find("down/taskPanl/minObj")),
      bottomBar_(hud->Find("down/bar")),
      orderBoard_(m_menuObj->Find("board")),
      sellButton_(info_yiJianSellPanl->Find("sellBtn")),
      orderFade_(m_menuObj->GetOrAdd<engine::Group>()),
      sellFade_(info_yiJianSellPanl->GetOrAdd<engine::Group>()) {
    const engine::ObjectHandle m_chieckItemBtn = m_midJiWoObj->Find("chieckItem");
    // Nests count from 1 and the array from 0. Each button has its own nest number bound by value,
    // so the first one reports nest 1.
    for (int nest = 1; ButtonHandle & button : m_chieckWoAddDic) {
        const engine::ObjectHandle copy = AddRow(m_chieckItemBtn, m_midJiWoObj);
        // Stays hidden until `RefreshNestButton` finds the nest without a hen.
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
        // `at` throws if the shop hands over fewer nests than there are buttons.
        PlaceOver(nests.at(jw_index), m_chieckWoAddDic[jw_index]->Owner());
        m_v3List.push_back(nests[jw_index]);
    }
    PlaceOver(order, *m_menuObj);
    PlaceOver(sell, *info_yiJianSellPanl);
    m_scaneMenu = order;
    m_scaneYJ = sell;
    FadeUnderBars();
    // `SetJiWoEvent` may have run before the nests were known, when there was nothing to board up,
    // so it is done here too.
    BoardUpClosedNests();
}

void ShopOverlay::SetPigObjEvent(const engine::ObjectHandle& pig) {
    m_scanePig = pig;
    PlacePig();
}

void ShopOverlay::UpdateJiWoPosEvent() {
    // Until the shop has handed over its nests there is nothing to place, and `PlaceTutorialMarks`
    // would throw on the empty list.
    if (m_v3List.empty()) {
        return;
    }
    for (std::size_t i = 0; i < m_chieckWoAddDic.size(); ++i) {
        PlaceOver(m_v3List.at(i), m_chieckWoAddDic[i]->Owner());
    }
    PlaceTutorialMarks();
    PlaceOver(m_scaneMenu, *m_menuObj);
    PlaceOver(m_scaneYJ, *info_yiJianSellPanl);
    // The pig's anchor comes by an event of its own and may not be there yet.
    if (m_scanePig) {
        PlacePig();
    }
    FadeUnderBars();
}

void ShopOverlay::FadeUnderBars() {
    FadeUnder(*orderBoard_, *orderFade_, {taskBar_, bottomBar_});
    FadeUnder(*sellButton_, *sellFade_, {setBtn_});
}

void ShopOverlay::FollowShop() {
    // This anchor is the last to be handed over, and goes when the shop does.
    if (!m_scaneYJ) {
        return;
    }
    // The world's origin serves as a probe: if its place on the HUD is the same as last time, the
    // shop is taken not to have shifted, and the work of placing every widget is saved.
    const engine::Vec3 origin = UnitFactory::WorldPointToUILocalPoint(engine::Vec3(0), *m_menuObj);
    // Stores the new place and compares the old one in a single step.
    if (std::exchange(shopOrigin_, origin) != origin) {
        UpdateJiWoPosEvent();
    }
}

void ShopOverlay::SetJiWoEvent() {
    UnitFactory::GetChickenBuild();
    // Cut to `kNestCount`, so that the loop never asks for a nest beyond that.
    const int built = std::min(UnitFactory::State().MyBuildDic.at(BuildingId::HenHouse), kNestCount);
    for (int nest = 1; nest <= built; ++nest) {
        RefreshNestButton(nest);
    }
    BoardUpClosedNests();
}

void ShopOverlay::BoardUpClosedNests() {
    const int built = UnitFactory::State().MyBuildDic.at(BuildingId::HenHouse);
    for (std::size_t index = 0; index < std::min(m_v3List.size(), m_chieckWoAddDic.size()); ++index) {
        if (const engine::ObjectHandle boards = m_v3List[index]->Find("closed")) {
            // With two nests built, indexes 0 and 1 are open and those from 2 on are boarded up.
            // The comparison is safe for mixed signs, as the index is unsigned and the count is
            // not.
            boards->SetActive(std::cmp_greater_equal(index, built));
        }
    }
}

void ShopOverlay::RefreshNestButton(int nest) {
    // Nest 1 is index 0. For nest 0 the subtraction wraps round to a huge index, and `at` throws.
    SetShown(m_chieckWoAddDic.at(static_cast<std::size_t>(nest) - 1), !StaffMng::HasHenIn(nest));
}

void ShopOverlay::MuseClickUI(int /*id*/) {
    // Placed before they are shown, so that they don't appear at an old spot. The nests must have
    // been handed over by now.
    PlaceTutorialMarks();
    xsyd_jiWoBg->SetActive(true);
    xsyd_effect_point->SetActive(true);
}

void ShopOverlay::ReturnNestPointer() {
    // The dimmer's own visibility is the record of whether this step of the tutorial is still
    // open.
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
