/*
 * Plays a whole game, sitting by sitting, while an observer looks on after its frames. At each
 * bedtime the game restarts on the next day; the loop ends when everything is reached or time is
 * up.
 */
#include "playtest/pacing/campaign.h"

#include <fmt/core.h>

#include <chrono>

#include "playtest/autoplay/player.h"
#include "playtest/driver.h"

namespace playtest::pacing {
namespace {

/// How often to ask whether the game is over.
constexpr double kStretchSeconds = 60;

engine::Date DayAfter(engine::Date date) {
    using namespace std::chrono;
    // Going through `sys_days` carries over month ends: 2025-06-30 gives 2025-07-01.
    const year_month_day next = sys_days(year(date.year) / date.month / date.day) + days(1);
    return {static_cast<int>(next.year()), static_cast<int>(unsigned(next.month())),
            static_cast<int>(unsigned(next.day()))};
}

}  // namespace

Pacing Play(const Campaign& campaign) {
    Observer observer(campaign.diary);
    const Pacing& pacing = observer.Result();
    // Made after the observer, which its watcher refers to, and so destroyed before it.
    Driver driver(campaign.options);
    driver.WatchFrames([&] { observer.Look(driver.Seconds()); });

    engine::Date today = campaign.options.date;
    double bedtime = campaign.sittingSeconds;
    autoplay::Player player(driver);
    while (!(pacing.completed && pacing.lastTaskClaimed) && driver.Seconds() < campaign.mostSeconds) {
        if (driver.Seconds() >= bedtime) {
            today = DayAfter(today);
            bedtime += campaign.sittingSeconds;
            driver.Restart(today);
        }
        // Asks for no more than is left of the sitting: 90 seconds become 60 and then 30.
        player.Play(std::min(kStretchSeconds, std::max(bedtime - driver.Seconds(), 0.0)));
        if (const int errors = driver.TakeErrors(); errors > 0) {
            throw Failure(fmt::format("{} error(s) were logged by {}", errors, FormatTime(driver.Seconds())));
        }
    }
    return pacing;
}

}  // namespace playtest::pacing
