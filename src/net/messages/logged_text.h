#pragma once

#include <cstddef>
#include <string>

namespace OrvModel {

/// The most of a message's text that one log line carries: a peer must not make the log grow faster than
/// it sends.
inline constexpr std::size_t kMostLoggedCharacters = 400;

/// The text cut to `kMostLoggedCharacters` bytes, at a character's start, saying how much was left out.
std::string Shortened(std::string text);

}  // namespace OrvModel
