/*
 * Turns the shop's requests into calls on the views. Views that need filling are shown first, and
 * the returned view is then told to load its content.
 */
#include "ui/shop_view_opener.h"

#include "ui/framework/views.h"
#include "ui/main_view/ui_main_game_view_component.h"
#include "ui/sign_in/ui_qian_dao_view_component.h"
#include "ui/special_events/ui_dilogue_view_component.h"
#include "ui/special_events/ui_event_ui_component.h"
#include "ui/special_events/ui_talk_view_component.h"

namespace OrvModel {

void ShopViewOpener::ShowMain() {
    ShowView<UIMainGameViewComponent>();
}

void ShopViewOpener::HideMain() {
    // GetView is used here because ShowView would show the view just to hide it.
    GetView<UIMainGameViewComponent>()->Hide();
}

void ShopViewOpener::ShowCardGuess() {
    ShowView<UIEventUIComponent>()->RevoidEvent();
}

void ShopViewOpener::ShowTalk() {
    ShowView<UITalkViewComponent>()->ShowInfo();
}

void ShopViewOpener::ShowDialogue() {
    ShowView<UIDilogueViewComponent>()->ShowInfo();
}

void ShopViewOpener::ShowSignIn() {
    ShowView<UIQianDaoViewComponent>()->ShowQianDao();
}

}  // namespace OrvModel
