#include "net/messages/logged_text.h"

#include <fmt/core.h>

namespace OrvModel {

std::string Shortened(std::string text) {
    if (text.size() <= kMostLoggedCharacters) {
        return text;
    }
    std::size_t end = kMostLoggedCharacters;
    // Not inside a UTF-8 sequence: its continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    const std::size_t left = text.size() - end;
    text.resize(end);
    text += fmt::format("... ({0} more bytes left out)", left);
    return text;
}

}  // namespace OrvModel
