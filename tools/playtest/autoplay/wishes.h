#pragma once

#include <optional>

#include "playtest/autoplay/offers.h"

namespace playtest::autoplay {

/// What the player wants next, and saves up for if need be: the offer that is cheapest for how keen the
/// player is on it. Keenness is a rule of thumb and no calculation: what the task asks for comes first, then
/// what earns, then what only looks good. Nothing when all is bought.
std::optional<Offer> NextWish();

}  // namespace playtest::autoplay
