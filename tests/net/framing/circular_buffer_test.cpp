#include "net/framing/circular_buffer.h"

#include <gmock/gmock.h>

#include <numeric>
#include <vector>

#include "net/framing/memory_stream.h"

namespace {

using OrvModel::CircularBuffer;
using OrvModel::MemoryStream;
constexpr int kChunk = CircularBuffer::ChunkSize;

std::vector<std::uint8_t> Counting(int count, int start = 0) {
    std::vector<std::uint8_t> bytes(count);
    std::iota(bytes.begin(), bytes.end(), static_cast<std::uint8_t>(start));
    return bytes;
}

TEST(CircularBuffer, StartsWithOneEmptyChunkAndIgnoresEmptyReadsAndWrites) {
    CircularBuffer buffer;
    std::vector<std::uint8_t> target(4);
    buffer.Write(target, 0, 0);
    EXPECT_EQ(buffer.Read(target, 0, 0), 0);
    EXPECT_EQ(buffer.Length(), 0);
    EXPECT_EQ(buffer.ChunkCount(), 1U);
    EXPECT_EQ(buffer.LastIndex, 0);
}

TEST(CircularBuffer, TakesTheNextChunkOnlyWhenAWriteNeedsIt) {
    CircularBuffer buffer;
    buffer.Write(Counting(kChunk));
    EXPECT_EQ(buffer.LastIndex, kChunk);
    EXPECT_EQ(buffer.ChunkCount(), 1U);
    buffer.Write(Counting(1, 7));
    EXPECT_EQ(buffer.ChunkCount(), 2U);
    EXPECT_EQ(buffer.Length(), kChunk + 1);

    std::vector<std::uint8_t> target(kChunk);
    EXPECT_EQ(buffer.Read(target, 0, kChunk), kChunk);
    EXPECT_EQ(target, Counting(kChunk));
    EXPECT_EQ(buffer.FirstIndex, 0);
    EXPECT_EQ(buffer.ChunkCount(), 1U);
    EXPECT_EQ(buffer.SpareCount(), 1U);
    EXPECT_EQ(buffer.Length(), 1);
}

TEST(CircularBuffer, KeepsTheOrderOfBytesAcrossChunksAndReusesThem) {
    CircularBuffer buffer;
    const std::vector<std::uint8_t> bytes = Counting(3 * kChunk + 17, 3);
    std::vector<std::uint8_t> back(bytes.size());
    for (int round = 0; round < 3; ++round) {
        buffer.Write(bytes);
        int read = 0;
        while (read < static_cast<int>(bytes.size())) {  // Odd pieces, so reads straddle the chunks.
            read += buffer.Read(back, read, std::min<int>(1000, static_cast<int>(bytes.size()) - read));
        }
        EXPECT_EQ(back, bytes);
        EXPECT_EQ(buffer.Length(), 0);
    }
    EXPECT_LE(buffer.ChunkCount() + buffer.SpareCount(), 5U);
}

// The spares were never trimmed: a burst's chunks stayed with the connection, and with the pool, for good.
TEST(CircularBuffer, KeepsABoundedNumberOfSpareChunksAfterABurst) {
    CircularBuffer buffer;
    const std::vector<std::uint8_t> burst = Counting(40 * kChunk);
    buffer.Write(burst);
    std::vector<std::uint8_t> back(burst.size());
    EXPECT_EQ(buffer.Read(back, 0, static_cast<int>(back.size())), static_cast<int>(burst.size()));
    EXPECT_EQ(back, burst);
    EXPECT_LE(buffer.ChunkCount() + buffer.SpareCount(), CircularBuffer::kMostSpareChunks + 1);
}

TEST(MemoryStreamManager, KeepsABoundedNumberOfSpareStreams) {
    OrvModel::MemoryStreamManager manager;
    std::vector<std::shared_ptr<MemoryStream>> taken;
    for (int i = 0; i < 500; ++i) {
        taken.push_back(manager.GetStream("message", 512));
    }
    for (auto& stream : taken) {
        manager.Recycle(std::move(stream));
    }
    EXPECT_EQ(manager.SpareCount(), OrvModel::MemoryStreamManager::kMostSpare);
    EXPECT_GE(manager.GetStream("message", 4096)->Capacity(), 4096U);
}

// Read empty exactly at a chunk's end, the buffer used to count the stale write index again.
TEST(CircularBuffer, StaysEmptyAfterItIsReadEmptyAtAChunksEnd) {
    for (const bool viaLast : {false, true}) {
        CircularBuffer buffer;
        buffer.Write(Counting(kChunk));
        std::vector<std::uint8_t> target(kChunk);
        ASSERT_EQ(buffer.Read(target, 0, kChunk), kChunk);
        viaLast ? buffer.Last() : buffer.First();
        EXPECT_EQ(buffer.Length(), 0) << viaLast;
        buffer.Write(Counting(3, 9));
        EXPECT_EQ(buffer.Length(), 3) << viaLast;
        ASSERT_EQ(buffer.Read(target, 0, 3), 3);
        EXPECT_EQ(std::vector(target.begin(), target.begin() + 3), Counting(3, 9));
    }
}

TEST(CircularBuffer, ReadsAreBoundedByWhatIsHeldAndByTheTarget) {
    CircularBuffer buffer;
    buffer.Write(Counting(10));
    std::vector<std::uint8_t> target(20);
    EXPECT_THROW(buffer.Read(target, 15, 10), std::out_of_range);
    EXPECT_EQ(buffer.Length(), 10);
    EXPECT_EQ(buffer.Read(target, 0, 20), 10);

    MemoryStream stream;
    buffer.Write(Counting(4));
    try {
        buffer.Read(stream, 5);
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "bufferList length < count, 4 5");
    }
    EXPECT_EQ(buffer.Length(), 4);
    buffer.Read(stream, 4);
    EXPECT_THAT(std::vector(stream.Bytes().begin(), stream.Bytes().end()), testing::ElementsAre(0, 1, 2, 3));
}

TEST(CircularBuffer, WritesAStreamFromItsPositionAndMovesItToTheEnd) {
    MemoryStream stream;
    stream.Write(Counting(6));
    stream.Seek(2);
    CircularBuffer buffer;
    buffer.Write(stream);
    EXPECT_EQ(stream.Position(), 6U);
    std::vector<std::uint8_t> target(4);
    EXPECT_EQ(buffer.Read(target, 0, 4), 4);
    EXPECT_THAT(target, testing::ElementsAre(2, 3, 4, 5));
}

TEST(CircularBuffer, MovesOneChunkAtATimeThroughTheStreamForms) {
    CircularBuffer buffer;
    buffer.Write(Counting(kChunk + 5));
    MemoryStream out;
    buffer.ReadAsync(out).GetResult();
    EXPECT_EQ(out.Length(), static_cast<std::size_t>(kChunk));
    EXPECT_EQ(buffer.Length(), 5);

    MemoryStream in;
    in.Write(Counting(kChunk * 2));
    in.Seek(0);
    EXPECT_EQ(buffer.WriteAsync(in).GetResult(), kChunk - 5);
    EXPECT_EQ(buffer.Length(), kChunk);
    EXPECT_THROW(buffer.Seek(0), OrvModel::NotImplementedError);
}

}  // namespace
