#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Strict readers for the numbers and lists that the tables and the saved game pack into texts.
/// They read the same in every locale, and throw std::invalid_argument quoting what they refuse.
namespace OrvModel::PackedText {

/// Between the entries of every list.
inline constexpr char kEntrySeparator = '|';

std::string_view Trim(std::string_view text);

/// Empty pieces are kept, so an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator = kEntrySeparator);

/// The whole and the real numbers of `engine::Decimal`, by which every number of the tables and of the save
/// is read.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

/// Every piece as an integer; there must be `atLeast` of them.
std::vector<int> ParseInts(std::string_view text, char separator = kEntrySeparator, std::size_t atLeast = 1);

}  // namespace OrvModel::PackedText
