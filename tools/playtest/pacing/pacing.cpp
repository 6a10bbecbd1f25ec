/*
 * Turns the measurements of one played game into rows that pair a figure with its target and say
 * whether the target holds. `Judge` takes a row's target text and its verdict from the same
 * constants, so changing a limit changes both. Moments that never came are carried as empty
 * optionals down to the two helpers, which print them as "never" and fail them.
 */
#include "playtest/pacing/pacing.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest::pacing {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

constexpr double kLongestTutorial = 4 * kMinute;
constexpr double kLongestLull = 3 * kMinute;
constexpr int kOrdersPerRefusal = 3;
constexpr double kEarliestLastTask = 1.5 * kHour;
constexpr double kLatestLastTask = 3 * kHour;
constexpr int kLatestLastTaskDay = 3;
constexpr double kEarliestEverything = 6 * kHour;
constexpr int kEarliestEverythingDay = 4;

std::string FormatMoment(std::optional<double> seconds) {
    return seconds ? FormatTime(*seconds) : "never";
}

// Both ends count as inside. An empty moment fails whatever the range is.
bool IsBetween(std::optional<double> seconds, double earliest, double latest) {
    return seconds && *seconds >= earliest && *seconds <= latest;
}

}  // namespace

std::vector<Measure> Judge(const Pacing& pacing) {
    // The maximum avoids a division by zero: a game without orders shows 0.0% of 0.
    const double refusedPercent = 100.0 * pacing.refusals / std::max(pacing.orders, 1);
    // The refusal check multiplies so that it stays in whole numbers: 3 refusals in 10 orders
    // pass, as 9 < 10, but 4 in 12 fail, as 12 is not below 12. "everything" has no upper limit,
    // hence no `IsBetween`.
    return {
        {"tutorial", FormatMoment(pacing.tutorialEnd), "within " + FormatTime(kLongestTutorial),
         IsBetween(pacing.tutorialEnd, 0, kLongestTutorial)},
        {"lull", FormatTime(pacing.longestLull), "at most " + FormatTime(kLongestLull),
         pacing.longestLull <= kLongestLull},
        {"refused", fmt::format("{:4.1f}% of {}", refusedPercent, pacing.orders),
         fmt::format("under 1 in {}", kOrdersPerRefusal),
         pacing.refusals * kOrdersPerRefusal < pacing.orders},
        {"last task", fmt::format("{} on day {}", FormatMoment(pacing.lastTaskClaimed), pacing.lastTaskDay),
         fmt::format("{} to {}, by day {}", FormatTime(kEarliestLastTask), FormatTime(kLatestLastTask),
                     kLatestLastTaskDay),
         IsBetween(pacing.lastTaskClaimed, kEarliestLastTask, kLatestLastTask) &&
             pacing.lastTaskDay <= kLatestLastTaskDay},
        {"everything", fmt::format("{} on day {}", FormatMoment(pacing.completed), pacing.completedDay),
         fmt::format("from {}, from day {}", FormatTime(kEarliestEverything), kEarliestEverythingDay),
         pacing.completed && *pacing.completed >= kEarliestEverything &&
             pacing.completedDay >= kEarliestEverythingDay},
    };
}

std::string FormatTime(double seconds) {
    // Drops the fraction, so 3909.8 gives "1:05:09". A lull of 180.4 seconds therefore reads
    // 0:03:00 and still misses its limit.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / kHour, whole % kHour / kMinute, whole % kMinute);
}

}  // namespace playtest::pacing
