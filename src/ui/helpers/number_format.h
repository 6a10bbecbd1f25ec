#pragma once

#include <string>
#include <string_view>

namespace OrvModel::UnitFactory {

/// A whole number of coins, wide enough to reach the largest suffix without losing a digit.
__extension__ using CoinAmount = __int128;

/// The short form of an amount, with `fixNum` decimals: 1500 is "1.5k". Halves round up. Anything below 1000
/// is written in full.
std::string Numdispose(CoinAmount coin, int fixNum);

/// Shortens a text of up to 29 digits to its first three to five: "1234567" is "1,235K". Throws for a longer
/// text, and for one to be shortened that is not all digits.
std::string FormatNum(std::string_view num);

}  // namespace OrvModel::UnitFactory
