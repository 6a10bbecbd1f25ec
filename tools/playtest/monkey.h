#pragma once

namespace playtest {

class Driver;

/// Taps and drags at random, several times a second, on anything but the quit button. It draws on a random
/// source of its own, so it does not change the game's luck.
void PlayMonkey(Driver& driver, double seconds);

}  // namespace playtest
