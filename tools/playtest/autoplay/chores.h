#pragma once

namespace playtest::autoplay {

class Hand;

/// One tap, or one short pause, of what the player does between purchases: a round of the shop, again and
/// again. In the yard the player taps hens and eggs, then goes down to the street to collect, and stays there
/// to watch for a while. The rich customer is worth breaking off for.
void DoChore(Hand& hand);

}  // namespace playtest::autoplay
