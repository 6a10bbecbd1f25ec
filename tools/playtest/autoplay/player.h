#pragma once

#include "playtest/autoplay/errands.h"
#include "playtest/autoplay/hand.h"

namespace playtest::autoplay {

/// A sensible player. It reads the screen, the tables and the save to decide, and acts through its `Hand`
/// alone. It remembers no plan, so it can take over a game in any state.
class Player {
public:
    explicit Player(Driver& driver)
        : driver_(driver), hand_(driver), errands_(hand_), lastSuccess_(hand_.Now()) {}

    /// What it has begun by then it finishes, which takes some seconds more. Throws `Failure` when the game
    /// quits, or when it has been getting nowhere for minutes.
    void Play(double seconds);

private:
    /// False when it was spent on something that should not go on for ever: a dialogue, a panel, a failure.
    bool TakeTurn();
    /// False when there is none to run.
    bool RunErrand();

    Driver& driver_;
    Hand hand_;
    Errands errands_;
    double lastSuccess_;
};

}  // namespace playtest::autoplay
