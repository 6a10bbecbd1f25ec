/*
 * Reads a strictly written calendar date.
 */
#include "playtest/options.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>

namespace playtest {

engine::Date ParseDate(std::string_view text) {
    engine::Date date;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d", &date.year, &date.month, &date.day);
    const bool exists = (std::chrono::year(date.year) / date.month / date.day).ok();
    // Writing the date out again catches what `sscanf` lets pass, such as `2025-6-1` or text after
    // the day.
    if (!exists || fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day) != text) {
        throw Failure(fmt::format("'{}' is not a date of the form YYYY-MM-DD", text));
    }
    return date;
}

}  // namespace playtest
