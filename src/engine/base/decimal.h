#pragma once

#include <string_view>

/// The two ways in which the game reads a number out of a text that it did not make itself: a saved value,
/// a table's cell, a number typed into the save by hand. Both read the same in every locale, and throw
/// std::invalid_argument quoting what they refuse.
namespace engine::Decimal {

/// White space that may stand around a number.
std::string_view Trim(std::string_view text);

/// A whole number: an optional "-" and decimal digits, within 32 bits. White space around it is allowed;
/// a "+", a point, an exponent or anything else is not.
int ParseWhole(std::string_view text);

/// A real number: an optional "-", decimal digits with an optional point and fraction, and an optional
/// exponent ("e-3"), with white space around it allowed. One too close to 0 for a float reads as the nearest
/// float, which may be 0; one beyond a float's range, an infinity and a NaN are refused.
float ParseReal(std::string_view text);

}  // namespace engine::Decimal
