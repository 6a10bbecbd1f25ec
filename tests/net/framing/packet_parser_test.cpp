#include "net/framing/packet_parser.h"

#include <gmock/gmock.h>

#include <random>
#include <vector>

#include "core/errors.h"
#include "net/framing/circular_buffer.h"
#include "net/framing/memory_stream.h"

namespace {

using namespace OrvModel;

/// A packet with its size field: `size` is what the field says, `body` what follows.
std::vector<std::uint8_t> Framed(int width, std::uint32_t size, std::vector<std::uint8_t> body) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    }
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

std::vector<std::uint8_t> Packet(int width, std::vector<std::uint8_t> body) {
    return Framed(width, static_cast<std::uint32_t>(body.size()), body);
}

struct Parser {
    explicit Parser(int width) : parser(width, buffer, stream) {}

    std::vector<std::uint8_t> Take() {
        const MemoryStream& packet = parser.GetPacket();
        EXPECT_EQ(packet.Position(), 0U);
        return {packet.Bytes().begin(), packet.Bytes().end()};
    }

    CircularBuffer buffer;
    MemoryStream stream{65535};
    PacketParser parser;
};

TEST(PacketParser, ChecksTheSizeFieldAgainstItsLimits) {
    struct Case {
        int width;
        std::uint32_t size;
        const char* error;  // Null when accepted.
    };
    const Case cases[] = {
        {2, 0, "recv packet size error:, 可能是外网探测端口: 0"},
        {2, 1, "recv packet size error:, 可能是外网探测端口: 1"},
        {2, 2, nullptr},
        {2, 65535, nullptr},
        {4, 1, "recv packet size error, 可能是外网探测端口: 1"},
        {4, 2, nullptr},
        {4, 1048560, nullptr},
        {4, 1048561, "recv packet size error, 可能是外网探测端口: 1048561"},
        {4, 0xFFFFFFFF, "recv packet size error, 可能是外网探测端口: -1"},
    };
    for (const Case& test : cases) {
        Parser parser(test.width);
        const std::size_t bodySize = test.error == nullptr ? test.size : 3;
        parser.buffer.Write(Framed(test.width, test.size, std::vector<std::uint8_t>(bodySize, 0xAB)));
        if (test.error == nullptr) {
            EXPECT_TRUE(parser.parser.Parse()) << test.size;
            EXPECT_EQ(parser.Take().size(), test.size);
            continue;
        }
        try {
            parser.parser.Parse();
            ADD_FAILURE() << test.size;
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), test.error);
        }
        EXPECT_EQ(parser.parser.State(), ParserState::PacketSize);
        EXPECT_EQ(parser.buffer.Length(), 3);  // Only the size field was taken.
    }
}

TEST(PacketParser, WaitsForTheRestOfAHeaderOrABody) {
    Parser parser(2);
    const std::vector<std::uint8_t> packet = Packet(2, {1, 0, 7, 8, 9});
    parser.buffer.Write(packet, 0, 1);
    EXPECT_FALSE(parser.parser.Parse());
    EXPECT_EQ(parser.buffer.Length(), 1);

    parser.buffer.Write(packet, 1, 3);
    EXPECT_FALSE(parser.parser.Parse());
    EXPECT_EQ(parser.buffer.Length(), 2);  // The header is consumed and remembered.
    EXPECT_EQ(parser.parser.State(), ParserState::PacketBody);

    parser.buffer.Write(packet, 4, 3);
    ASSERT_TRUE(parser.parser.Parse());
    EXPECT_THAT(parser.Take(), testing::ElementsAre(1, 0, 7, 8, 9));
}

TEST(PacketParser, HoldsAPacketUntilItIsTaken) {
    Parser parser(4);
    parser.buffer.Write(Packet(4, {1, 0}));
    parser.buffer.Write(Packet(4, {2, 0, 5}));
    ASSERT_TRUE(parser.parser.Parse());
    const std::int64_t held = parser.buffer.Length();
    EXPECT_TRUE(parser.parser.Parse());
    EXPECT_EQ(parser.buffer.Length(), held);
    EXPECT_THAT(parser.Take(), testing::ElementsAre(1, 0));
    ASSERT_TRUE(parser.parser.Parse());
    EXPECT_THAT(parser.Take(), testing::ElementsAre(2, 0, 5));
    EXPECT_FALSE(parser.parser.Parse());
}

TEST(PacketParser, RefusesASizeFieldOfAnotherWidth) {
    Parser parser(3);
    parser.buffer.Write(Packet(4, {1, 0}));
    EXPECT_THROW(parser.parser.Parse(), InvalidOperationError);
}

// Random and truncated streams either give packets or one of the size errors, never anything else.
TEST(PacketParser, SurvivesRandomAndTruncatedBytes) {
    std::mt19937 random(20261229);
    for (int round = 0; round < 300; ++round) {
        const int width = round % 2 == 0 ? 2 : 4;
        Parser parser(width);
        std::vector<std::uint8_t> bytes(random() % 3000);
        for (auto& byte : bytes) {
            byte = static_cast<std::uint8_t>(random());
        }
        if (round % 3 == 0) {  // A valid packet cut short.
            bytes = Packet(width, std::vector<std::uint8_t>(100 + random() % 9000, 1));
            bytes.resize(random() % bytes.size());
        }
        std::size_t offset = 0;
        bool failed = false;
        while (offset < bytes.size() && !failed) {
            const std::size_t piece = std::min<std::size_t>(1 + random() % 700, bytes.size() - offset);
            parser.buffer.Write(bytes, static_cast<int>(offset), static_cast<int>(piece));
            offset += piece;
            try {
                while (parser.parser.Parse()) {
                    const auto packet = parser.Take();
                    EXPECT_GE(packet.size(), 2U);
                }
            } catch (const FormatError&) {
                failed = true;
            }
        }
    }
}

}  // namespace
