/*
 * Cuts a line into words, and writes text with line breaks back onto one line. `SplitWords`
 * consumes its view from the front, and `TakeQuoted` shortens that same view past the closing
 * quote.
 */
#include "playtest/words.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr std::string_view kSpaces = " \t\r";

// `line` must begin with the opening quote, which the loop skips.
std::string TakeQuoted(std::string_view& line) {
    std::string text;
    for (std::size_t index = 1; index < line.size(); ++index) {
        if (line[index] == '"') {
            line.remove_prefix(index + 1);
            return text;
        }
        const bool isEscaped = line[index] == '\\' && index + 1 < line.size();
        // Steps onto the escaped character, so that `\"` adds a quote instead of ending the word.
        index += isEscaped ? 1 : 0;
        text += isEscaped && line[index] == 'n' ? '\n' : line[index];
    }
    throw Failure("a quote is not closed");
}

}  // namespace

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    while (true) {
        // On a blank rest the search gives `npos`; the minimum then empties the line.
        line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
        if (line.empty() || line.starts_with('#')) {
            return words;
        }
        if (line.starts_with('"')) {
            words.push_back({TakeQuoted(line), true});
        } else {
            words.push_back({std::string(line.substr(0, line.find_first_of(kSpaces)))});
            line.remove_prefix(words.back().text.size());
        }
    }
}

std::string OnOneLine(std::string_view text) {
    std::string line;
    for (const char character : text) {
        line += character == '\n' ? std::string_view("\\n") : std::string_view(&character, 1);
    }
    return line;
}

}  // namespace playtest
