// What `autoplay` sees on sale in the blind-box shop, whatever the saved count of today's refreshes holds.

#include <gmock/gmock.h>

#include <climits>
#include <string>
#include <vector>

#include "data/save/saved_game.h"
#include "playtest/autoplay/offers.h"
#include "playtest/driver.h"
#include "playtest/starts.h"

namespace playtest::autoplay {
namespace {

using namespace OrvModel;
using testing::ElementsAreArray;

std::vector<Offer> Boxes() {
    std::vector<Offer> boxes;
    for (const Offer& offer : CurrentOffers()) {
        if (offer.kind == Offer::Kind::Box) {
            boxes.push_back(offer);
        }
    }
    return boxes;
}

TEST(Offers, BoxesArePricedByTodaysRefreshesAndNoneBeyondTheLast) {
    Driver driver;
    EnterShop(driver);
    const auto box = [](int id, int refreshes, int price) {
        return Offer{Offer::Kind::Box, id, refreshes, price};
    };
    const struct {
        int refreshes;
        std::vector<Offer> boxes;
    } cases[] = {
        {0,
         {box(1, 0, 0), box(2, 1, 400), box(3, 0, 900), box(4, 0, 2400), box(5, 0, 6500), box(6, 0, 14000)}},
        // The last refresh of the day cannot bring back the box that was bought.
        {4, {box(1, 4, 0), box(3, 4, 2700), box(4, 4, 6000), box(5, 4, 15000), box(6, 4, 32000)}},
        // A damaged save: nothing is on sale, and one more refresh is not counted past the largest number.
        {-1, {}},
        {5, {}},
        {INT_MAX, {}},
    };
    for (const auto& [refreshes, boxes] : cases) {
        DataHelper::State().UpdateShops = refreshes;
        DataHelper::State().ShopBuyWeiStr = "1_0|2_1|3_0|4_0|5_0|6_0";
        EXPECT_THAT(Boxes(), ElementsAreArray(boxes)) << refreshes;
    }
}

}  // namespace
}  // namespace playtest::autoplay
