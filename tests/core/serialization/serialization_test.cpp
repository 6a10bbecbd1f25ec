/*
 * Converts described structs to JSON and BSON and back, and compares the results with exact text
 * and bytes. Both formats take their field names and order from the Boost descriptions, and
 * reading ends with a call to `EndInit` on types that have it. The expected bytes are written by
 * hand, so a mistake shared by writer and reader would still show. Damaged, oversized and deeply
 * nested input must end in a `FormatError` and not in a crash.
 */
#include <map>
#include <optional>
#include <sstream>

#include "core/helpers/byte_helper.h"
#include "core/helpers/string_helper.h"
#include "core/serialization/bson_helper.h"
#include "core/serialization/json_helper.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Greeting {
    std::string hello;
};
BOOST_DESCRIBE_STRUCT(Greeting, (), (hello))

enum class Size { Small, Large };

struct Recipe : Object {
    // Copies a field that has been read, so `readyPrice` shows whether this ran after the fields
    // were filled.
    void EndInit() override { readyPrice = Price; }

    int Price = 3;
    float Seconds = 0;
    // Written as its number: the 1 in `kRecipe` is `Large`.
    Size Portion = Size::Small;
    std::vector<Greeting> Lines;
    // JSON names are text, so the key 7 is written as `"7"` and must be parsed back into an int.
    std::map<int, std::int64_t> Stock;
    std::optional<bool> Spicy;
    // Left out of the description below, so it never appears in a document.
    int readyPrice = 0;
};
BOOST_DESCRIBE_STRUCT(Recipe, (), (Price, Seconds, Portion, Lines, Stock, Spicy))

struct Purse : ComponentWithId {
    int Coins = 0;
};
// The base class is not listed, yet a component's document still carries its type and id, as the
// last test shows.
BOOST_DESCRIBE_STRUCT(Purse, (), (Coins))

constexpr std::string_view kRecipe =
    R"({"Price":12,"Seconds":1.5,"Portion":1,"Lines":[{"hello":"鸡"}],"Stock":{"7":5000000000},"Spicy":null})";

/// One field of each kind that the game's types hold.
struct Stall {
    int Count = -2;
    double Price = 1.5;
    bool Hot = true;
    std::string Name = "鸡";
    std::vector<int> Sizes{5, 6};
    Greeting Note{"world"};
    std::int64_t Stock = 5'000'000'000;
};
BOOST_DESCRIBE_STRUCT(Stall, (), (Count, Price, Hot, Name, Sizes, Note, Stock))

/// The first example of the BSON standard: {"hello": "world"}.
const Bytes kHelloWorld = StringHelper::ToBytes("\x16\0\0\0\x02hello\0\x06\0\0\0world\0\0"sv);

TEST(JsonHelperTest, ReadsAndWritesEveryKindOfField) {
    const auto recipe = JsonHelper::FromJson<Recipe>(kRecipe);
    EXPECT_EQ(recipe.readyPrice, 12);
    EXPECT_EQ(recipe.Stock.at(7), 5'000'000'000);
    // Comparing with the whole source text also pins the field order, the unescaped character and
    // the explicit null.
    EXPECT_EQ(JsonHelper::ToJson(JsonHelper::Clone(recipe)), kRecipe);
    EXPECT_EQ(JsonHelper::ToJson(BsonHelper::Clone(recipe)), kRecipe);

    const std::any sparse = JsonHelper::FromJson(DataType::Of<Recipe>(), R"({"Unknown": 1, "Seconds": 2})");
    // The unknown name is skipped and the whole number is accepted for a float. `Price` is absent
    // and keeps its default of 3, which `EndInit` then copies.
    EXPECT_EQ(std::any_cast<Recipe>(sparse).readyPrice, 3);
}

TEST(JsonHelperTest, DamagedOrIllFittingInputIsAnError) {
    // Among these are a text cut short, trailing characters, a quoted number, a fraction for an
    // int, 2147483648 as one more than an int holds, and 1e300, which no float holds. The last one
    // nests 500,000 arrays under an unknown name: even a value that is skipped must not exhaust
    // the stack.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", std::string(kRecipe.substr(0, 30)), R"({"Price":1} x)", R"({"Price":"1"})",
             R"({"Price":1.5})", R"({"Price":2147483648})", R"({"Seconds":1e300})", R"({"Stock":{"x":1}})",
             R"({"Spicy":1})",
             R"({"Unknown":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}"}) {
        EXPECT_THROW(JsonHelper::FromJson<Recipe>(text), FormatError) << text.substr(0, 40);
    }
    // The message gives the path down to the bad field, so nested errors can be located.
    EXPECT_THAT([] { JsonHelper::FromJson<Recipe>(R"({"Lines":[{"hello":4}]})"); },
                ThrowsMessage<FormatError>(HasSubstr("Lines: hello: expected a text")));
}

TEST(BsonHelperTest, AgreesWithTheStandardsExample) {
    EXPECT_EQ(BsonHelper::ToBson(Greeting{"world"}), kHelloWorld);
    const std::string indented = BsonHelper::ToJson(Greeting{"world"}, {.Indent = 1});
    EXPECT_EQ(indented, "{\n \"hello\": \"world\"\n}");
    EXPECT_EQ(BsonHelper::FromJson<Greeting>(indented).hello, "world");
    Bytes padded = kHelloWorld;
    padded.insert(padded.begin(), 0xFF);
    padded.push_back(0xFF);
    // The document is 22 bytes long and starts after one stray byte, so neither 0xFF may be read
    // as part of it.
    EXPECT_EQ(BsonHelper::FromBson<Greeting>(padded, 1, kHelloWorld.size()).hello, "world");
    // From offset 3, 22 bytes would end at 25, but the array has 24. A bad range is the caller's
    // error and is not reported as a `FormatError`.
    EXPECT_THROW(BsonHelper::FromBson<Greeting>(padded, 3, kHelloWorld.size()), std::out_of_range);
}

TEST(BsonHelperTest, EachKindOfFieldHasTheStandardsLayout) {
    // Put together by hand, element by element, from the standard: type byte, name, little-endian value.
    const Bytes expected = StringHelper::HexToBytes(
        "78000000"                                                  // the length of the whole
        "10436f756e7400feffffff"                                    // int32 Count -2
        "01507269636500000000000000f83f"                            // double Price 1.5
        "08486f740001"                                              // bool Hot true
        "024e616d650004000000e9b8a100"                              // string Name, its terminator counted
        "0453697a65730013000000103000050000001031000600000000"      // array Sizes, keyed "0" and "1"
        "034e6f746500160000000268656c6c6f0006000000776f726c640000"  // document Note
        "1253746f636b0000f2052a01000000"                            // int64 Stock, beyond 32 bits
        "00");
    // Compared as hex so that a failure prints two readable strings.
    EXPECT_EQ(ByteHelper::ToHex(BsonHelper::ToBson(Stall())), ByteHelper::ToHex(expected));

    const Stall read = BsonHelper::FromBson<Stall>(expected);
    EXPECT_EQ(read.Count, -2);
    EXPECT_EQ(read.Price, 1.5);
    EXPECT_TRUE(read.Hot);
    EXPECT_EQ(read.Name, "鸡");
    EXPECT_EQ(read.Sizes, (std::vector{5, 6}));
    EXPECT_EQ(read.Note.hello, "world");
    EXPECT_EQ(read.Stock, 5'000'000'000);
}

TEST(BsonHelperTest, StreamGivesOneDocumentAtATime) {
    std::stringstream stream;
    BsonHelper::ToBson(Greeting{"a"}, stream);
    BsonHelper::ToBson(Greeting{"b"}, stream);
    EXPECT_EQ(BsonHelper::FromBson(Greeting(), stream).hello, "a");
    EXPECT_EQ(std::any_cast<Greeting>(BsonHelper::FromStream(DataType::Of<Greeting>(), stream)).hello, "b");
    // Both documents have been consumed, so an empty stream is an error and does not give a
    // default object.
    EXPECT_THROW(BsonHelper::FromBson(Greeting(), stream), FormatError);
}

TEST(BsonHelperTest, DamagedInputIsAnErrorOrStillADocument) {
    const Bytes whole = BsonHelper::ToBson(JsonHelper::FromJson<Recipe>(kRecipe));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // `at` serves as the length here, so every proper prefix is tried, from zero bytes to all
        // but the last.
        EXPECT_THROW(BsonHelper::FromBson<Recipe>(whole, 0, at), FormatError);
        // Overwrites one byte at a time. The result may still be a valid document, for example
        // when a digit of a number changed, so success is accepted as well.
        for (const std::uint8_t damage : {0x00, 0x05, 0x7F, 0xFF}) {
            Bytes damaged = whole;
            damaged[at] = damage;
            try {
                BsonHelper::FromBson<Recipe>(damaged);
            } catch (const FormatError&) {
                // Anything else, and a crash, fails the test.
            }
        }
    }

    // The first four bytes are kept free for the total length, which is known and filled in after
    // the loop.
    Bytes deep(4);
    for (int level = 0; level < 200'000; ++level) {
        // Opens an embedded document named `a` that claims a length of 5 and is never closed. At
        // seven bytes a level, this comes to 1,400,004 bytes with the length in front.
        deep.insert(deep.end(), {0x03, 'a', 0, 5, 0, 0, 0});
    }
    ByteHelper::WriteTo(deep, 0, static_cast<std::int32_t>(deep.size()));
    EXPECT_THROW(BsonHelper::FromBson<Recipe>(deep), FormatError);
}

using ComponentDocumentTest = support::CoreTest;

TEST_F(ComponentDocumentTest, ComponentKeepsItsIdAndFields) {
    const auto purse = ComponentFactory::CreateWithId<Purse>(42, FromPool::No);
    purse->Coins = 9;
    const auto copy = BsonHelper::Clone(purse);
    // The clone is a separate object, not a second pointer to the same component.
    EXPECT_NE(copy, purse);
    EXPECT_EQ(BsonHelper::ToJson(copy), R"({"_t":"Purse","_id":42,"Coins":9})");
}

}  // namespace
}  // namespace OrvModel
