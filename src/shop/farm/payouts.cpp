/*
 * Pays by running two events with the same amount, one for the money and one that adds the
 * source's position for the floating text; no balance is kept here.
 */
#include "shop/farm/payouts.h"

#include "core/events/event_system.h"
#include "core/game.h"
#include "shop/chance.h"

namespace OrvModel {
namespace {

constexpr Between<int> kTapCoins{1, 4};

}  // namespace

void PayForTap(const engine::SceneObject& tapped) {
    // Drawn once, so that the text and the payment agree.
    const int coins = kTapCoins.Draw();
    Game::EventSystem().Run(EventIdType::ShowMoneyText, tapped.Position(), coins);
    Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, coins);
}

void PayForSale(const engine::SceneObject& sold, int price) {
    Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, price);
    Game::EventSystem().Run(EventIdType::ShowMoneyText, sold.Position(), price);
}

}  // namespace OrvModel
