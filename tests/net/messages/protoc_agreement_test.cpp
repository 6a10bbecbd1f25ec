/*
 * Compares the project's encoder and decoder with protoc's on well-formed messages.
 * `ExpectAgreement` copies one of our messages into protoc's class, compares the two encodings,
 * and then lets each side read what the other wrote. The tests feed it default messages, seeded
 * random ones, and a few built by hand. Fields are never compared one by one: agreement is judged
 * on serialized bytes, which also covers NaN and negative zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/protobuf_helper.h"
#include "net/messages/protoc_mirror.h"
#include "support/engine_test.h"

namespace OrvModel {
namespace {

// Makes a mismatch readable: the bytes 0A 05 become "0A 05 ", with a space after each.
std::string Hex(const std::string& bytes) {
    std::string text;
    // Read as unsigned, because a plain char may be negative from 0x80 up and `byte >> 4` would
    // then index before the digits.
    for (const unsigned char byte : bytes) {
        text += "0123456789ABCDEF"[byte >> 4];
        text += "0123456789ABCDEF"[byte & 15];
        text += ' ';
    }
    return text;
}

std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

/// Ours and protoc's, filled alike, must give the same bytes, and each must read the other's back whole.
template <class Ours, class Theirs>
void ExpectAgreement(const Ours& ours, const std::string& context) {
    SCOPED_TRACE(context);
    Theirs theirs;
    mirror::CopyInto(ours, theirs);
    const std::string theirBytes = theirs.SerializeAsString();
    const std::string ourBytes = AsString(ProtobufHelper::ToBytes(ours));
    // Fatal, since the steps below take either side's bytes as standing for the same message.
    ASSERT_EQ(Hex(ourBytes), Hex(theirBytes));
    EXPECT_EQ(ours.CalculateSize(), theirBytes.size());

    Theirs parsed;
    ASSERT_TRUE(parsed.ParseFromString(ourBytes));
    EXPECT_EQ(Hex(parsed.SerializeAsString()), Hex(theirBytes));
    // A field sent under a number or wire type that protoc doesn't expect would end up among the
    // unknown fields instead of failing the parse.
    EXPECT_TRUE(parsed.GetReflection()->GetUnknownFields(parsed).empty());

    Ours decoded;
    const auto* data = reinterpret_cast<const std::uint8_t*>(theirBytes.data());
    ProtobufHelper::FromBytes(decoded, {data, theirBytes.size()}, 0, static_cast<int>(theirBytes.size()));
    // Our decoded message is judged through protoc's class again, so a value lost in decoding
    // shows up as a difference in bytes.
    Theirs copied;
    mirror::CopyInto(decoded, copied);
    EXPECT_EQ(Hex(copied.SerializeAsString()), Hex(theirBytes));
}

/// Nested messages come from the run's pool, which needs a running engine.
class ProtocAgreement : public support::EngineTest {};

TEST_F(ProtocAgreement, DefaultMessagesAreEmptyOnBothSides) {
    mirror::ForEachMessage([](auto pair) {
        using Pair = decltype(pair);
        typename Pair::OursType ours;
        ExpectAgreement<typename Pair::OursType, typename Pair::TheirsType>(
            ours, Pair::TheirsType::descriptor()->name());
        EXPECT_TRUE(ProtobufHelper::ToBytes(ours).empty());
    });
}

TEST_F(ProtocAgreement, RandomMessagesAgreeBothWays) {
    mirror::ForEachMessage([](auto pair) {
        using Pair = decltype(pair);
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            mirror::RandomValues values(seed);
            typename Pair::OursType ours;
            values.FillAll(ours);
            ExpectAgreement<typename Pair::OursType, typename Pair::TheirsType>(
                ours, Pair::TheirsType::descriptor()->name() + " seed " + std::to_string(seed));
            // A failed ASSERT only leaves `ExpectAgreement`. This ends the seeds for the current
            // message class; the classes after it still run.
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
    });
}

TEST_F(ProtocAgreement, NestedDefaultsNegativesAndNonAsciiTexts) {
    G2C_EnterMap enter;
    // -1 takes ten varint bytes after a one-byte tag, filling indexes 0 to 10. The first unit
    // therefore starts at index 11, which the checks on single bytes below rely on.
    enter.UnitId = -1;
    enter.Units.push_back(std::make_unique<UnitInfo>());
    enter.Units.push_back(std::make_unique<UnitInfo>());
    enter.Units.back()->UnitId = std::numeric_limits<std::int64_t>::min();
    enter.Units.back()->Z = -0.5f;
    enter.Error = -100005;
    enter.Message = "鸡蛋孵化失败 ✓";
    enter.RpcId = -7;
    ExpectAgreement<G2C_EnterMap, dravel::outer::G2C_EnterMap>(enter, "G2C_EnterMap");
    // An element at its defaults still goes out, as an empty field: 12 00.
    EXPECT_EQ(ProtobufHelper::ToBytes(enter)[11], 0x12);
    EXPECT_EQ(ProtobufHelper::ToBytes(enter)[12], 0x00);

    C2M_Reload reload;
    reload.Account = "店主";
    reload.Password = "pässwörd";
    reload.RpcId = std::numeric_limits<std::int32_t>::min();
    ExpectAgreement<C2M_Reload, dravel::outer::C2M_Reload>(reload, "C2M_Reload");
}

}  // namespace
}  // namespace OrvModel
