/*
 * Feeds packed table text to the parsers and checks what comes back or that they throw. Single
 * numbers go to PackedText, and whole columns go to the parsers that cut entries at '|' and fields
 * at '-' or ','. Text that is not of its form must raise std::invalid_argument, so a bad cell
 * can't slip through as a partial value. The cases share no state and need no engine.
 */
#include "data/config/columns.h"

#include <gmock/gmock.h>

#include "data/packed_text.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PackedText, NumbersAreReadWholeOrNotAtAll) {
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    // The space and the carriage return around the number must be ignored.
    EXPECT_EQ(PackedText::ParseInt(" -2147483648\r"), -2147483647 - 1);
    EXPECT_EQ(PackedText::ParseInt(" 42"), 42);
    EXPECT_EQ(PackedText::ParseFloat("-1.5"), -1.5f);
    EXPECT_EQ(PackedText::ParseFloat(" 1e0 "), 1.0f);
    EXPECT_EQ(PackedText::ParseFloat("4.2e3"), 4200.0f);
    EXPECT_EQ(PackedText::ParseFloat(".5"), 0.5f);
    EXPECT_EQ(PackedText::ParseFloat("7"), 7.0f);
    // Closer to 0 than a float, or than a double, is as good as 0.
    EXPECT_EQ(PackedText::ParseFloat("1e-50"), 0.0f);
    EXPECT_EQ(PackedText::ParseFloat("-1e-400"), 0.0f);
    EXPECT_EQ(PackedText::ParseFloat("0." + std::string(400, '0') + "1"), 0.0f);
    // 1e-40 is below the smallest normal float, about 1.2e-38, but a subnormal float can hold it,
    // so it must not become 0.
    EXPECT_GT(PackedText::ParseFloat("1e-40"), 0.0f);
    for (const char* text :
         {"", " ", "12a", "1.5", "1 2", "0x10", "2147483648", "+1", "1e0", "4.2e3", "1.0"}) {
        EXPECT_THROW(PackedText::ParseInt(text), std::invalid_argument) << text;
    }
    // 1e99 fits a double but not a float, whose limit is about 3.4e38, while 1e400 fits neither.
    // In the last case the exponent itself is too long for an integer.
    for (const std::string& text :
         std::vector<std::string>{"", "1,5", "nan", "inf", "-inf", "1e99", "1e400", "+1", "1e", "0x1p3",
                                  "1" + std::string(400, '0'), "0.1e99999999999999999999"}) {
        EXPECT_THROW(PackedText::ParseFloat(text), std::invalid_argument) << text;
    }
}

TEST(PackedText, AFailureQuotesOnlyAHeadOfALongText) {
    const std::string longText(1'000'000, '7');
    try {
        // A million sevens and one "x" make the 1000001 bytes that the message must state.
        PackedText::ParseInt(longText + "x");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_LT(std::string_view(error.what()).size(), 400U);
        EXPECT_THAT(error.what(), testing::HasSubstr("1000001 bytes"));
    }
}

TEST(Columns, ReadEachPackedForm) {
    EXPECT_THAT(ParseAmounts("3-2|5-1"), ElementsAre(IdAmount{3, 2}, IdAmount{5, 1}));
    EXPECT_THAT(ParseRanges("1-4"), ElementsAre(IdRange{1, 4}));
    EXPECT_THAT(ParsePositions("1.5,-20,0|0,1,2"), ElementsAre(glm::vec3(1.5, -20, 0), glm::vec3(0, 1, 2)));
    EXPECT_EQ(ParseBuildingLevels("1-20-10-250|2-28-40-0"),
              (BuildingLevels{{1, {20, 10, 250}}, {2, {28, 40, 0}}}));

    // The entry with id 100 gives the coins. The others give only their ids as hens, so their
    // counts 1 and 9 do not appear in the result.
    const UnlockPrice price = ParseUnlockPrice("4-1|100-700|2-9");
    EXPECT_EQ(price.coins, 700);
    EXPECT_THAT(price.hens, ElementsAre(4, 2));
    EXPECT_EQ(ParseUnlockPrice("0").coins, 0);
    EXPECT_THAT(ParseUnlockPrice("0").hens, IsEmpty());
}

TEST(Columns, RefuseShortAndRepeatedEntries) {
    EXPECT_THROW(ParseAmounts("3-2|5"), std::invalid_argument);
    // A trailing '|' opens another, empty entry, which is refused rather than skipped.
    EXPECT_THROW(ParseAmounts("3-2|"), std::invalid_argument);
    EXPECT_THROW(ParsePositions("1,2"), std::invalid_argument);
    EXPECT_THROW(ParseBuildingLevels("1-2-3"), std::invalid_argument);
    EXPECT_THROW(ParseBuildingLevels("1-2-3-4|1-5-6-7"), std::invalid_argument);
}

}  // namespace
}  // namespace OrvModel
