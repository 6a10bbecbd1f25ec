#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The most of an outside text that goes into a log line or onto the screen.
inline constexpr std::size_t kLongestQuote = 200;

/// `text` in double quotes, for a message about it. A longer text is cut to its first `longest` bytes, at the
/// start of a character, and its length follows, so that no file or peer can make one line as long as it
/// likes.
std::string Quote(std::string_view text, std::size_t longest = kLongestQuote);

/// `message` itself when it is short enough, else its head and how much was left out.
std::string Bounded(std::string_view message, std::size_t longest);

}  // namespace engine
