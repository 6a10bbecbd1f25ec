#pragma once

#include "shop/shop_views.h"

namespace OrvModel {

/// Opens views for the shop, which cannot name them itself.
class ShopViewOpener final : public ShopViews {
public:
    void ShowMain() override;
    void HideMain() override;
    void ShowCardGuess() override;
    void ShowTalk() override;
    void ShowDialogue() override;
    void ShowSignIn() override;
};

}  // namespace OrvModel
