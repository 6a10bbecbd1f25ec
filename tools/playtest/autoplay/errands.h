#pragma once

#include <string_view>

#include "playtest/autoplay/flock.h"
#include "playtest/autoplay/offers.h"

namespace playtest::autoplay {

class Hand;

/// Knows the way through the main view's panels. An errand begins with all of them closed and leaves open
/// what it opened. It is false when a widget on the way could not be tapped, as when a dialogue came between.
class Errands {
public:
    explicit Errands(Hand& hand) : hand_(hand) {}

    bool ClaimTask();
    bool Buy(const Offer& offer);
    bool Move(const HenMove& move);

    /// Closes the topmost box or panel that is open. False when none is.
    bool CloseOne();

private:
    bool BuyBox(const Offer& box);
    bool UnlockRecipe(int recipe);
    bool RaiseWorker(int worker);
    bool RaiseBuilding(int building);

    /// Taps a button of the bottom bar, and hears out what the staff say at a panel's first opening.
    bool Open(std::string_view button);
    bool OpenHenList(const HenMove& move);

    Hand& hand_;
};

}  // namespace playtest::autoplay
