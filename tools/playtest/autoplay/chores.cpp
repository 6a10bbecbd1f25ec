/*
 * Makes one tap in the yard or the street, the place chosen by the clock unless a rich customer is
 * there, and pauses for a second when nothing was tapped.
 */
#include "playtest/autoplay/chores.h"

#include <cmath>

#include "data/save/saved_game.h"
#include "playtest/autoplay/hand.h"
#include "shop/controller/game_mode_component.h"
#include "shop/layer.h"

namespace playtest::autoplay {
namespace {

using namespace OrvModel;

constexpr double kRoundSeconds = 40;
constexpr double kYardSeconds = 22;
constexpr double kWatchingSeconds = 1;
/// Of the moments in the yard. Nobody taps without a break.
constexpr float kBreakShare = 0.15F;
constexpr float kHenShare = 0.6F;

bool TapInYard(Hand& hand) {
    hand.LookAt(ShopEnd::Yard);
    if (hand.Chance(kBreakShare)) {
        return false;
    }
    // An egg is tried first in two of five cases, with a hen as the second choice; otherwise only
    // a hen will do.
    return (!hand.Chance(kHenShare) && hand.TapAny(Layer::Egg)) || hand.TapAny(Layer::Hen);
}

bool TapInStreet(Hand& hand) {
    hand.LookAt(ShopEnd::Street);
    const bool hasSavings = DataHelper::State().CQGMongy > 0;
    const engine::ObjectHandle order = hand.See("UIGame/InfoView/qiPao");
    return hand.TapAny(Layer::RichCustomer) || hand.TapAny(Layer::CounterCoin) ||
           (hasSavings && (hand.TapAny(Layer::PiggyBank) || hand.Tap("UIGame/InfoView/pig/pigBtn"))) ||
           hand.TapAny(Layer::LooseCoin) || (order && hand.Tap(order));
}

}  // namespace

void DoChore(Hand& hand) {
    const bool isRichCustomerHere = FindShop()->tuHaoClass->IsRunning();
    // At 95 s the round stands at 15, which is yard time; at 110 s it stands at 30, which is the
    // street's.
    const bool isYardTime = !isRichCustomerHere && std::fmod(hand.Now(), kRoundSeconds) < kYardSeconds;
    if (!(isYardTime ? TapInYard(hand) : TapInStreet(hand))) {
        hand.Pause(kWatchingSeconds);
    }
}

}  // namespace playtest::autoplay
