/*
 * Builds the main view's parts from the HUD and the view's panels, then ties the HUD's buttons to
 * the parts they open.
 */
#include "ui/main_view/main_view_parts.h"

#include "ui/main_view/ui_main_game_view_component.h"

namespace OrvModel {

// Members are built in the order the header declares them, whatever the order here. `staff` comes
// after `overlay`, so the nest callback captures `this` and must not run before construction ends.
MainViewParts::MainViewParts(UIMainGameViewComponent& view, const engine::ObjectHandle& hud)
    : piggyBank(hud->Find("pig")),
      order(hud->Find("menuObj")),
      bubbles(hud),
      floatingTexts(hud->Find("CD")),
      tip(hud->Parent()->Find("tiShiView")),
      sellAll(hud, hud->Parent()->Find("tiShiView")),
      overlay(hud, [this](int nest) { staff.UpCYG(nest); }),
      staff(view, view.Part("YuanGongView")),
      blindBoxes(view, view.Part("ShopView")),
      buildings(view, view.Part("ZhuanShiView")),
      recipes(view, view.Part("MenuView")),
      task(view, hud->Find("down/taskPanl")),
      settings(view.Part("SetView")),
      video(view) {
    BindButton(hud, "setBtn", [this] { settings.Open(); });
    BindButton(hud, "down/zhuangShiBtn", [this] { buildings.OpenZhuangShiView(); });
    BindButton(hud, "down/caiDanBtn", [this] { recipes.OpenCaiDan(); });
    BindButton(hud, "down/shopBtn", [this] { blindBoxes.OpenCJShop(); });
    BindButton(hud, "down/yuanGongBtn", [this] { staff.ClickYuanGong(true, 0); });
}

}  // namespace OrvModel
