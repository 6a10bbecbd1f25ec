#include "ui/main_view/main_view_parts.h"

#include "ui/main_view/ui_main_game_view_component.h"

namespace OrvModel {

MainViewParts::MainViewParts(UIMainGameViewComponent& view, const engine::ObjectHandle& hud)
    : piggyBank(hud->Find("pig")),
      order(hud->Find("menuObj")),
      bubbles(hud),
      floatingTexts(hud->Find("CD")),
      tip(hud->Parent()->Find("tiShiView")),
      sellAll(hud, hud->Parent()->Find("tiShiView")),
      overlay(hud, [](int /*nest*/) {}),
      task(view, hud->Find("down/taskPanl")),
      settings(view.Part("SetView")),
      video(view) {
    BindButton(hud, "setBtn", [this] { settings.Open(); });
}

}  // namespace OrvModel
