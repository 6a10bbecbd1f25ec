// A whole game, played sensibly from a new save to its last task, holds every measure of its pacing.

#include <gmock/gmock.h>

#include "playtest/pacing/campaign.h"

namespace playtest::pacing {
namespace {

TEST(Campaign, ReachesTheLastTaskAtTheRightPace) {
    const Campaign campaign;
    const Pacing pacing = Play(campaign);
    ASSERT_TRUE(pacing.lastTaskClaimed.has_value());
    for (const Measure& measure : Judge(pacing)) {
        EXPECT_TRUE(measure.holds) << measure.name << ": " << measure.figure << ", wanted " << measure.target;
    }
}

}  // namespace
}  // namespace playtest::pacing
