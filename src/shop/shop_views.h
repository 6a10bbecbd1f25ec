#pragma once

#include <memory>

namespace OrvModel {

/// The five views that the shop opens itself; everything else between the two goes by named events.
/// Each opener creates its view when it is missing, shows it and sets it up. The run owns the one instance.
class ShopViews {
public:
    virtual ~ShopViews() = default;

    virtual void ShowMain() = 0;
    virtual void HideMain() = 0;
    virtual void ShowCardGuess() = 0;
    virtual void ShowTalk() = 0;
    virtual void ShowDialogue() = 0;
    virtual void ShowSignIn() = 0;
};

/// For the rest of this run.
void InstallShopViews(std::shared_ptr<ShopViews> views);

/// Throws when none are installed.
ShopViews& GetShopViews();

}  // namespace OrvModel
