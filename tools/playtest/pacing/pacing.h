#pragma once

#include <optional>
#include <string>
#include <vector>

namespace playtest::pacing {

/// How one game of `autoplay` went, from a new save. Times are seconds of play since the first start; one
/// that is empty never came.
struct Pacing {
    /// The part of the game in which `longestLull` is looked for.
    static constexpr double kOpeningSeconds = 30 * 60;
    /// Orders count from here on.
    static constexpr double kWarmUpSeconds = 10 * 60;

    std::optional<double> tutorialEnd;
    /// The longest time in which no task became claimable, no offer affordable for the first time, and
    /// nothing was gained: no recipe, worker or building level, kind of hen or task.
    double longestLull = 0;
    int orders = 0;
    int refusals = 0;
    std::optional<double> lastTaskClaimed;
    int lastTaskDay = 0;
    /// When every recipe, hen, worker level and building level had been reached, and on which day of play.
    std::optional<double> completed;
    int completedDay = 0;
};

/// One thing that the tables are tuned for.
struct Measure {
    std::string name;
    std::string figure;
    std::string target;
    bool holds;
};

std::vector<Measure> Judge(const Pacing& pacing);

/// "1:05:09".
std::string FormatTime(double seconds);

}  // namespace playtest::pacing
