#pragma once

namespace OrvModel {

/// From this many finished orders on, the rich customer comes once a day.
inline constexpr int kOrdersForRichCustomer = 8;

/// Counts a finished order in the saved game, and starts the talks that are due at this one.
void CountFinishedOrder();

}  // namespace OrvModel
