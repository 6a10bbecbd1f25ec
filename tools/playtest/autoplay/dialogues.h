#pragma once

namespace playtest::autoplay {

class Hand;

/// Takes one step through whatever view stands in front of the shop: the login, a tutorial line, the sign-in
/// or a special event. False when there is none. It reads before it taps, and it watches no videos.
bool AnswerDialogue(Hand& hand);

}  // namespace playtest::autoplay
