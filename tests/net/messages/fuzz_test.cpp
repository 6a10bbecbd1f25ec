/*
 * Feeds the same damaged bytes to the project's decoder and to protoc's class for each mirrored
 * message, and requires the same verdict from both. `Check` is the one comparison; the two tests
 * only differ in where the bytes come from: pure noise, or real encodings cut short or altered.
 * Random generators start from fixed seeds, so a failing body comes up again on the next run. The
 * count of finished checks shows at the end that the loops really ran.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <google/protobuf/stubs/logging.h>

#include "core/errors.h"
#include "net/messages/protobuf_helper.h"
#include "net/messages/protoc_mirror.h"
#include "support/engine_test.h"

namespace OrvModel {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// Seeded damaged bodies into every decoder. Each must either decode or fail with `FormatError`, and it
/// must decide as protoc's own classes do; what both accept must mean the same to both.
class DecoderFuzz : public support::EngineTest {
protected:
    // protoc's classes log each refusal.
    google::protobuf::LogSilencer quiet;

    template <class Ours, class Theirs>
    void Check(const Bytes& body) {
        // Only `FormatError` counts as a refusal. An exception of another type leaves `Check` and
        // fails the test.
        bool weAccept = true;
        Ours ours;
        try {
            ProtobufHelper::FromBytes(ours, body, 0, static_cast<int>(body.size()));
        } catch (const FormatError&) {
            weAccept = false;
        }
        Theirs theirs;
        const bool theyAccept = theirs.ParseFromArray(body.data(), static_cast<int>(body.size()));
        ASSERT_EQ(weAccept, theyAccept)
            << Theirs::descriptor()->name() << " " << testing::PrintToString(body);
        if (weAccept) {
            // protoc's class keeps fields it doesn't know and would write them out again, so they
            // go before the bytes are compared. Comparing bytes also lets NaN equal NaN.
            theirs.DiscardUnknownFields();
            const Bytes reencoded = ProtobufHelper::ToBytes(ours);
            ASSERT_EQ(std::string(reencoded.begin(), reencoded.end()), theirs.SerializeAsString())
                << Theirs::descriptor()->name() << " " << testing::PrintToString(body);
        }
        // Reached only when both assertions held, as a failed ASSERT returns from `Check`. The
        // callers' loops must therefore look at `HasFatalFailure` themselves.
        ++checked;
    }

    int checked = 0;
};

TEST_F(DecoderFuzz, RandomBytes) {
    mirror::ForEachMessage([&](auto pair) {
        using Pair = decltype(pair);
        std::mt19937 random(Pair::TheirsType::descriptor()->index() + 1);
        for (int i = 0; i < 3000 && !HasFatalFailure(); ++i) {
            Bytes body(std::uniform_int_distribution(0, 40)(random));
            for (auto& byte : body) {
                byte = static_cast<std::uint8_t>(random());
            }
            Check<typename Pair::OursType, typename Pair::TheirsType>(body);
        }
    });
    EXPECT_EQ(checked, 15 * 3000);
}

TEST_F(DecoderFuzz, TruncatedAndMutatedMessages) {
    mirror::ForEachMessage([&](auto pair) {
        using Pair = decltype(pair);
        std::mt19937 random(Pair::TheirsType::descriptor()->index() + 100);
        for (std::uint32_t seed = 1; seed <= 60 && !HasFatalFailure(); ++seed) {
            mirror::RandomValues values(seed);
            typename Pair::OursType whole;
            values.FillAll(whole);
            const Bytes body = ProtobufHelper::ToBytes(whole);
            // Stops one byte before the whole body; length 0 gives the empty body, which is a
            // valid message.
            for (std::size_t length = 0; length < body.size(); ++length) {
                Check<typename Pair::OursType, typename Pair::TheirsType>(
                    Bytes(body.begin(), body.begin() + length));
            }
            for (int i = 0; i < 20 && !body.empty(); ++i) {
                Bytes mutated = body;
                const int changes = std::uniform_int_distribution(1, 3)(random);
                for (int change = 0; change < changes; ++change) {
                    auto& byte =
                        mutated[std::uniform_int_distribution<std::size_t>(0, mutated.size() - 1)(random)];
                    // Half the changes put in a random byte and half flip one bit: 0x0A with bit 2
                    // flipped becomes 0x0E.
                    byte = random() % 2 ? static_cast<std::uint8_t>(random()) : byte ^ (1u << (random() % 8));
                }
                Check<typename Pair::OursType, typename Pair::TheirsType>(mutated);
            }
        }
    });
    // The number of checks depends on the random body lengths, so only a lower bound of 900 is
    // asked for.
    EXPECT_GT(checked, 15 * 60);
}

}  // namespace
}  // namespace OrvModel
