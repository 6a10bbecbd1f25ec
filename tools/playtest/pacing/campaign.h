#pragma once

#include "playtest/options.h"
#include "playtest/pacing/observer.h"

namespace playtest::pacing {

/// A whole game: `autoplay` from a new save, one sitting a day.
struct Campaign {
    Options options;
    double sittingSeconds = 60 * 60;
    /// It ends earlier when the last task is claimed and nothing is left to gain.
    double mostSeconds = 12 * 60 * 60;
    Diary diary;
};

/// Throws `Failure` when the player gets stuck or the game logs an error.
Pacing Play(const Campaign& campaign);

}  // namespace playtest::pacing
