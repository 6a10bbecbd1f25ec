#include "engine/device/clock.h"

#include <gmock/gmock.h>

#include <ctime>
#include <limits>

namespace engine {

void PrintTo(const Date& date, std::ostream* out) {
    *out << date.year << '-' << date.month << '-' << date.day;
}

namespace {

TEST(ClockTest, SystemReadingsBecomeMillisecondsUpToTheYear9999AndBeyond) {
    struct Case {
        std::int64_t seconds;
        std::int64_t nanoseconds;
        std::int64_t milliseconds;
    };
    constexpr auto kLongest = std::numeric_limits<std::int64_t>::max();
    for (const Case& reading : {
             Case{1, 500'000'000, 1500},
             Case{-1, 123'456'789, -877},  // before 1970, rounded down like every other reading
             Case{2'147'483'648, 1'000'000, 2'147'483'648'001},
             // Past 2262, where a count of nanoseconds no longer fits.
             Case{253'402'300'799, 999'999'999, 253'402'300'799'999},
             Case{kLongest / 10, 0, kLongest},
         }) {
        EXPECT_EQ(MillisecondsOf(reading.seconds, reading.nanoseconds), reading.milliseconds)
            << reading.seconds;
    }
}

TEST(ClockTest, SystemClockAgreesWithTheSystemsSeconds) {
    const std::int64_t before = std::time(nullptr);
    const std::int64_t now = SystemClock().NowMilliseconds();
    const std::int64_t after = std::time(nullptr);
    // `std::time` reads a coarse clock that may lag the precise one by a tick of some milliseconds.
    constexpr std::int64_t kCoarseTickMilliseconds = 50;
    EXPECT_GE(now, before * 1000);
    EXPECT_LT(now, (after + 1) * 1000 + kCoarseTickMilliseconds);
}

TEST(ClockTest, SimulatedClockKeepsTheDateOfTheLastDayOfTheYear9999) {
    SimulatedClock clock(Date{9999, 12, 31});
    EXPECT_EQ(clock.NowMilliseconds(), 253'402'257'600'000);
    clock.OnFrame(12 * 60 * 60 - 0.5);
    EXPECT_EQ(clock.Today(), (Date{9999, 12, 31}));
    clock.OnFrame(0.5);
    EXPECT_EQ(clock.Today(), (Date{10000, 1, 1}));
}

}  // namespace
}  // namespace engine
