#include "ui/shop_view_opener.h"

#include "ui/framework/views.h"
#include "ui/main_view/ui_main_game_view_component.h"

namespace OrvModel {

void ShopViewOpener::ShowMain() {
    ShowView<UIMainGameViewComponent>();
}

void ShopViewOpener::HideMain() {
    GetView<UIMainGameViewComponent>()->Hide();
}

void ShopViewOpener::ShowCardGuess() {}

void ShopViewOpener::ShowTalk() {}

void ShopViewOpener::ShowDialogue() {}

void ShopViewOpener::ShowSignIn() {}

}  // namespace OrvModel
