/*
 * These tests check conversions between bytes and other forms: integers, hexadecimal, UTF-8 text,
 * MD5 digests and zlib streams. Where a standard fixes the result, the expected value is a known
 * one and not the helper's own output, so an error made the same way in both directions would
 * still show.
 */
#include <gmock/gmock.h>

#include "core/errors.h"
#include "core/helpers/md5_helper.h"
#include "core/helpers/string_helper.h"
#include "core/helpers/zip_helper.h"
#include "support/paths.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ByteHelperTest, WritesLittleEndianAsFarAsItFits) {
    Bytes bytes(4);
    ByteHelper::WriteTo(bytes, 0, std::int32_t{-1});
    // 258 is 0x0102, so the low byte 2 comes first and then 1. The two 255 bytes left from the -1
    // show that only two bytes are written.
    ByteHelper::WriteTo(bytes, 0, std::uint16_t{258});
    EXPECT_THAT(bytes, ElementsAre(2, 1, 255, 255));
    // Only two of the four bytes fit at offset 2. The low ones, 4 and 3, are written before the
    // throw, so a failed write still changes the buffer.
    EXPECT_THROW(ByteHelper::WriteTo(bytes, 2, std::int32_t{0x01020304}), std::out_of_range);
    EXPECT_THAT(bytes, ElementsAre(2, 1, 4, 3));
}

TEST(ByteHelperTest, HexadecimalGoesBothWays) {
    const Bytes bytes = StringHelper::HexToBytes("0aFF");
    EXPECT_EQ(ByteHelper::ToHex(bytes), "0AFF");
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x2"), "0aff");
    // Without a width the leading zero of 0a is lost, so this form cannot be read back reliably.
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x"), "aff");
    EXPECT_EQ(ByteHelper::ToHex(bytes, 1, 1), "FF");
    // The last number is a count and not an end: two bytes from index 1 go past the end of a
    // two-byte array.
    EXPECT_THROW(ByteHelper::ToHex(bytes, 1, 2), std::out_of_range);
    EXPECT_THROW(StringHelper::HexToBytes("1g"), FormatError);
    EXPECT_THAT([] { StringHelper::HexToBytes("abc"); },
                ThrowsMessage<std::invalid_argument>(
                    StrEq("The binary key cannot have an odd number of digits: abc")));
}

TEST(StringHelperTest, Texts) {
    const Bytes bytes = StringHelper::ToUtf8("a鸡");
    EXPECT_EQ(ByteHelper::ToStr(bytes), "a鸡");
    // The cut falls inside the three-byte character, and the broken rest becomes one replacement
    // character.
    EXPECT_EQ(ByteHelper::Utf8ToStr(bytes, 0, 2), "a\uFFFD");
    EXPECT_EQ(StringHelper::Fmt("{1}-{0}", 1, "b"), "b-1");
    // A comma follows the last element too.
    EXPECT_EQ(StringHelper::ListToString(std::vector{1, 2, 3}), "1,2,3,");
}

TEST(MD5HelperTest, AgreesWithThePublishedVectors) {
    const support::TempDir dir;
    // The longest text fills exactly 15,625 blocks of 64 bytes, so MD5's padding needs a block of
    // its own; the empty one consists of padding alone.
    const std::pair<std::string, const char*> vectors[]{
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {std::string(1'000'000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& [content, digest] : vectors) {
        dir.Write("file", content);
        EXPECT_EQ(MD5Helper::FileMD5(dir.Path() / "file"), digest);
    }
    EXPECT_THROW(MD5Helper::FileMD5(dir.Path() / "missing"), std::filesystem::filesystem_error);
    EXPECT_THROW(MD5Helper::FileMD5(dir.Path()), std::filesystem::filesystem_error);
}

TEST(ZipHelperTest, AgreesWithAnotherProgramAndRefusesDamage) {
    const Bytes text = StringHelper::ToUtf8("fried chicken, fried chicken");
    // Made by Python's zlib.compress at level 9.
    Bytes stream = StringHelper::HexToBytes("78da4b2bca4c4d5148cec84cce4ecdd3514843e6020094cd0a4b");
    EXPECT_EQ(ZipHelper::Compress(text), stream);
    EXPECT_EQ(ZipHelper::Decompress(stream), text);

    // Tries each shorter length, from nothing up to one byte missing. A cut stream must throw and
    // not return part of the text.
    for (std::size_t count = 0; count < stream.size(); ++count) {
        EXPECT_THROW(ZipHelper::Decompress(stream, 0, count), FormatError) << count;
    }
    // The last byte belongs to the checksum, so the data still unpacks and only the comparison at
    // the end can notice the damage.
    stream.back() ^= 1;
    EXPECT_THROW(ZipHelper::Decompress(stream), FormatError);
}

TEST(ZipHelperTest, AnySizeComesBack) {
    for (const std::size_t size : {0, 1024, 100'000}) {
        Bytes content(size);
        for (std::size_t i = 0; i < size; ++i) {
            // Computed and not random, so a failure comes back the same on the next run.
            content[i] = static_cast<std::uint8_t>(i * i / 7);
        }
        EXPECT_EQ(ZipHelper::Decompress(ZipHelper::Compress(content)), content);
    }
}

}  // namespace
}  // namespace OrvModel
