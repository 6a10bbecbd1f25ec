#pragma once

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/options.h"

namespace playtest {

struct Word {
    std::string text;
    bool isQuoted = false;
};

/// Splits a line at its spaces, up to a word that starts with "#". Double quotes keep a word together; inside
/// them `\n` is a line break, and a backslash before anything else makes that literal. Throws `Failure`.
std::vector<Word> SplitWords(std::string_view line);

/// With each line break written as `\n`.
std::string OnOneLine(std::string_view text);

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Throws `Failure`.
template <class Number>
Number ParseNumber(std::string_view text) {
    if (const std::optional<Number> number = ToNumber<Number>(text)) {
        return *number;
    }
    throw Failure(fmt::format("'{}' is not a fitting number", text));
}

}  // namespace playtest
