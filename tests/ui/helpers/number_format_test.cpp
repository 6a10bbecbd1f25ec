/*
 * Checks two ways to shorten large numbers against tables of input and expected text. Numdispose
 * takes an exact integer and a number of decimals, while FormatNum takes a string of digits. Many
 * cases sit right where the suffix or the rounding changes, and each test ends with input that
 * must be refused.
 */
#include "ui/helpers/number_format.h"

#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/errors.h"

namespace OrvModel::UnitFactory {
namespace {

// Stays in integers so that the cases are exact to the coin. The power must not be negative, or
// the recursion would not end.
constexpr CoinAmount TenTo(int power) {
    return power == 0 ? 1 : 10 * TenTo(power - 1);
}

// The suffix is chosen before rounding, so 999,999 stays in thousands and reads "1000.0k" instead
// of moving up to "1.0m". Halves round away from zero: 1050 is 1.05 thousand and gives "1.1k".
// Below a thousand the decimals are left out.
TEST(Numdispose, ShortensByTheLargestThresholdReached) {
    const struct {
        CoinAmount coin;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 1, "0"},
        {999, 1, "999"},
        // A debt reads like a sum, with a minus sign.
        {-120, 1, "-120"},
        {-1500, 1, "-1.5k"},
        {std::numeric_limits<int>::min(), 1, "-2.1b"},
        {1000, 1, "1.0k"},
        {1049, 1, "1.0k"},
        {1050, 1, "1.1k"},
        {1500, 0, "2k"},
        {1234, 5, "1.23400k"},
        {999'999, 1, "1000.0k"},
        {2'500'000, 1, "2.5m"},
        {std::numeric_limits<int>::max(), 2, "2.15b"},
        {TenTo(12), 1, "1.0t"},
        {TenTo(15), 1, "1.0aa"},
        {TenTo(18), 1, "1.0ab"},
        {TenTo(21), 1, "1.0ac"},
        {TenTo(25), 1, "10.0ad"},
        // One coin decides these, which a floating-point number could not see.
        {TenTo(26) - 1, 1, "100.0ad"},
        {TenTo(26), 1, "1.0ae"},
        {105 * TenTo(24) - 1, 1, "1.0ae"},
        {105 * TenTo(24), 1, "1.1ae"},
        {TenTo(38), 1, "1000000000000.0ae"},
    };
    for (const auto& [coin, decimals, text] : cases) {
        EXPECT_EQ(Numdispose(coin, decimals), text);
    }
    EXPECT_THROW(Numdispose(1000, -1), std::invalid_argument);
}

// Up to six digits are only grouped. Beyond that the number is divided and rounded: 1234567 is
// 1234.567 thousand and gives "1,235K", while 12345499 is 12345.499 thousand and gives "12,345K".
TEST(FormatNum, KeepsThreeToFiveDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"},
        {"123", "123"},
        {"1234", "1,234"},
        {"123456", "123,456"},
        {"1234567", "1,235K"},
        {"12345499", "12,345K"},
        {"123456789", "123M"},
        {"999999999", "1,000M"},
        {"1234567890", "1,235M"},
        {"12345678901234567890123456789", "12,346ad"},
    };
    for (const auto& [digits, text] : cases) {
        EXPECT_EQ(FormatNum(digits), text);
    }
    // One digit more than the longest number in the table is already out of range.
    EXPECT_THROW(FormatNum(std::string(30, '1')), std::out_of_range);
    EXPECT_THROW(FormatNum("12x4567"), FormatError);
}

}  // namespace
}  // namespace OrvModel::UnitFactory
