#pragma once

#include <compare>
#include <vector>

namespace playtest::autoplay {

/// Something that the panels sell.
struct Offer {
    enum class Kind { Box, Recipe, Worker, Building };
    Kind kind;
    /// Of the `ChickenShop`, the `Menu`, the `Staff` or the building.
    int id;
    /// The level that it leads to. For a box, the number of today's refreshes at which it has this price.
    int level;
    int price;

    auto operator<=>(const Offer&) const = default;
};

/// All that is for sale now, whether or not the coins suffice. A recipe is left out while a hen that it asks
/// for is missing. A box that is sold out is listed as the next refresh would bring it back.
std::vector<Offer> CurrentOffers();

/// The shop has to be refreshed before this can be bought.
bool NeedsRefresh(const Offer& offer);

/// The current task is complete and its reward waits.
bool IsTaskClaimable();

}  // namespace playtest::autoplay
