#include "data/config/columns.h"

#include <gmock/gmock.h>

#include "data/packed_text.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PackedText, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(PackedText::ParseInt(" -2147483648\r"), -2147483647 - 1);
    EXPECT_EQ(PackedText::ParseFloat("-1.5"), -1.5f);
    for (const char* text : {"", " ", "12a", "1.5", "1 2", "0x10", "2147483648"}) {
        EXPECT_THROW(PackedText::ParseInt(text), std::invalid_argument) << text;
    }
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) {
        EXPECT_THROW(PackedText::ParseFloat(text), std::invalid_argument) << text;
    }
}

TEST(Columns, ReadEachPackedForm) {
    EXPECT_THAT(ParseAmounts("3-2|5-1"), ElementsAre(IdAmount{3, 2}, IdAmount{5, 1}));
    EXPECT_THAT(ParseRanges("1-4"), ElementsAre(IdRange{1, 4}));
    EXPECT_THAT(ParsePositions("1.5,-20,0|0,1,2"), ElementsAre(glm::vec3(1.5, -20, 0), glm::vec3(0, 1, 2)));
    EXPECT_EQ(ParseBuildingLevels("1-20-10-250|2-28-40-0"),
              (BuildingLevels{{1, {20, 10, 250}}, {2, {28, 40, 0}}}));

    const UnlockPrice price = ParseUnlockPrice("4-1|100-700|2-9");
    EXPECT_EQ(price.coins, 700);
    EXPECT_THAT(price.hens, ElementsAre(4, 2));
    EXPECT_EQ(ParseUnlockPrice("0").coins, 0);
    EXPECT_THAT(ParseUnlockPrice("0").hens, IsEmpty());
}

TEST(Columns, RefuseShortAndRepeatedEntries) {
    EXPECT_THROW(ParseAmounts("3-2|5"), std::invalid_argument);
    EXPECT_THROW(ParseAmounts("3-2|"), std::invalid_argument);
    EXPECT_THROW(ParsePositions("1,2"), std::invalid_argument);
    EXPECT_THROW(ParseBuildingLevels("1-2-3"), std::invalid_argument);
    EXPECT_THROW(ParseBuildingLevels("1-2-3-4|1-5-6-7"), std::invalid_argument);
}

}  // namespace
}  // namespace OrvModel
