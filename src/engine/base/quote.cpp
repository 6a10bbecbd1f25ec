/*
 * Shortens outside text for messages. Both public functions return short text whole and otherwise
 * cut it through `Head`, then state a size in bytes: `Quote` the full length, `Bounded` the part
 * left out.
 */
#include "engine/base/quote.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// The longest head of `text` of at most `longest` bytes that ends between two UTF-8 characters.
std::string_view Head(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) {
        return text;
    }
    std::size_t end = longest;
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    // `text[end]` is the first byte left out; if it continues a character, the cut moves back to
    // that character's start. A two-byte character at 199 and 200 turns a limit of 200 into 199.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & kContinuationMask) == kContinuation) {
        --end;
    }
    return text.substr(0, end);
}

}  // namespace

std::string Quote(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) {
        return fmt::format("\"{}\"", text);
    }
    return fmt::format("\"{}...\" ({} bytes)", Head(text, longest), text.size());
}

std::string Bounded(std::string_view message, std::size_t longest) {
    if (message.size() <= longest) {
        return std::string(message);
    }
    const std::string_view head = Head(message, longest);
    return fmt::format("{}... ({} more bytes)", head, message.size() - head.size());
}

}  // namespace engine
