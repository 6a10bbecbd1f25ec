#include "ui/helpers/number_format.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include <fmt/format.h>

#include "core/errors.h"

// Both forms are worked out on the digits, so no amount is too large or too fine for them.
namespace OrvModel::UnitFactory {
namespace {

struct Magnitude {
    std::size_t zeros;
    std::string_view suffix;
};

/// Largest first. The top one is only a hundred times the next.
constexpr auto kMagnitudes = std::to_array<Magnitude>(
    {{26, "ae"}, {24, "ad"}, {21, "ac"}, {18, "ab"}, {15, "aa"}, {12, "t"}, {9, "b"}, {6, "m"}, {3, "k"}});

constexpr auto kGroupSuffixes = std::to_array<std::string_view>({"K", "M", "B", "T", "aa", "ab", "ac", "ad"});
constexpr std::size_t kGroupDigits = 3;
constexpr std::size_t kLongestInFull = 2 * kGroupDigits;

/// The first `count` digits, filled up with zeros and rounded by the next one. A carry may add a digit.
std::string RoundedHead(std::string_view digits, std::size_t count) {
    std::string head(digits.substr(0, count));
    head.resize(count, '0');
    if (count >= digits.size() || digits[count] < '5') {
        return head;
    }
    for (auto digit = head.rbegin(); digit != head.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return head;
        }
        *digit = '0';
    }
    return '1' + head;
}

/// Sets the last `count` digits off with `mark`, if there are any on both sides of it.
std::string SetOff(std::string digits, std::size_t count, char mark) {
    if (count > 0 && digits.size() > count) {
        digits.insert(digits.size() - count, 1, mark);
    }
    return digits;
}

}  // namespace

std::string Numdispose(CoinAmount coin, int fixNum) {
    if (fixNum < 0) {
        throw std::invalid_argument(fmt::format("an amount cannot have {} decimals", fixNum));
    }
    // A fine may leave the player owing coins: the debt is shown as plainly as a sum.
    if (coin < 0) {
        return '-' + Numdispose(-coin, fixNum);
    }
    const auto decimals = static_cast<std::size_t>(fixNum);
    const std::string digits = fmt::format("{}", coin);
    for (const auto& [zeros, suffix] : kMagnitudes) {
        if (coin > 0 && digits.size() > zeros) {
            return SetOff(RoundedHead(digits, digits.size() - zeros + decimals), decimals, '.')
                .append(suffix);
        }
    }
    return digits;
}

std::string FormatNum(std::string_view num) {
    if (num.size() <= kLongestInFull) {
        return SetOff(std::string(num), kGroupDigits, ',');
    }
    const std::size_t group = (num.size() - kLongestInFull) / kGroupDigits;
    if (group >= kGroupSuffixes.size()) {
        throw std::out_of_range(fmt::format("there is no suffix for a number of {} digits", num.size()));
    }
    if (!std::ranges::all_of(num, [](char c) { return c >= '0' && c <= '9'; })) {
        throw FormatError(fmt::format("'{}' is not a number", num));
    }
    const std::string head = RoundedHead(num, num.size() - (group + 1) * kGroupDigits);
    return SetOff(head, kGroupDigits, ',').append(kGroupSuffixes[group]);
}

}  // namespace OrvModel::UnitFactory
