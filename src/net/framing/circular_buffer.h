#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/async/task.h"

namespace OrvModel {

class MemoryStream;

/// A byte queue made of fixed-size chunks: a TCP channel receives into the newest chunk and sends from the
/// oldest. A chunk that has been read empty is kept for reuse, so steady traffic allocates nothing. The
/// chunks never move, so a socket may write into one while the queue changes around it.
///
/// Main thread only.
class CircularBuffer {
public:
    static constexpr int ChunkSize = 8192;
    /// The most spare chunks kept; a chunk read empty beyond them is freed.
    static constexpr std::size_t kMostSpareChunks = 4;
    using Chunk = std::array<std::uint8_t, ChunkSize>;

    /// Holds one empty chunk.
    CircularBuffer();

    /// Read position inside the first chunk.
    int FirstIndex = 0;
    /// Write position inside the newest chunk; `ChunkSize` when it is full and the next is not yet taken.
    int LastIndex = 0;
    /// Stored, with no effect on reading or writing.
    std::int64_t Position = 0;

    /// Appends a spare chunk, or a new one when there is none. `LastIndex` stays.
    void AddLast();
    /// Moves the first chunk to the spares, or frees it when `kMostSpareChunks` are spare. `FirstIndex`
    /// stays.
    void RemoveFirst();

    /// The oldest chunk. Inline: every packet that goes in or out asks for it.
    std::uint8_t* First() {
        EnsureChunk();
        return bufferQueue.front().data();
    }
    /// The newest chunk.
    std::uint8_t* Last() {
        EnsureChunk();
        return lastBuffer->data();
    }

    /// The bytes held. A negative value means the indices were corrupted; it is logged and returned.
    std::int64_t Length() const;
    std::size_t ChunkCount() const { return bufferQueue.size(); }
    std::size_t SpareCount() const { return bufferCache.size(); }

    void Write(std::span<const std::uint8_t> buffer, int offset, int count);
    void Write(std::span<const std::uint8_t> bytes) { Write(bytes, 0, static_cast<int>(bytes.size())); }
    /// Appends the stream's bytes from its position to its length and moves the position to the end.
    void Write(MemoryStream& stream);

    /// Takes up to `count` bytes into `buffer` at `offset`; returns how many.
    int Read(std::span<std::uint8_t> buffer, int offset, int count);
    /// Takes exactly `count` bytes and writes them to the stream at its position.
    void Read(MemoryStream& stream, int count);

    /// Writes one piece, as much as the first chunk holds, to the stream.
    OrvTask<> ReadAsync(MemoryStream& stream);
    /// Reads from the stream into the newest chunk as much as fits; returns how many bytes came.
    OrvTask<int> WriteAsync(MemoryStream& stream);

    bool CanRead() const { return true; }
    bool CanSeek() const { return false; }
    bool CanWrite() const { return true; }
    [[noreturn]] void Flush();
    [[noreturn]] void Seek(std::int64_t offset);
    [[noreturn]] void SetLength(std::int64_t value);

private:
    /// A first-in, first-out queue of chunks. Unlike a deque it does not allocate as it turns over, only when
    /// it grows past its largest size so far.
    class ChunkQueue {
    public:
        bool empty() const { return count_ == 0; }
        std::size_t size() const { return count_; }
        Chunk& front() const { return *slots_[head_]; }
        void push_back(std::unique_ptr<Chunk> chunk);
        std::unique_ptr<Chunk> pop_front();

    private:
        std::vector<std::unique_ptr<Chunk>> slots_;
        std::size_t head_ = 0;
        std::size_t count_ = 0;
    };

    /// Takes a chunk when the queue is empty. A queue that was read empty starts again at index 0, or the
    /// stale `LastIndex` of the chunk that went would count as bytes held.
    void EnsureChunk() {
        if (bufferQueue.empty()) {
            TakeFirstChunk();
        }
    }
    void TakeFirstChunk();
    void Put(const std::uint8_t* bytes, int count);
    void Take(std::uint8_t* bytes, int count);

    ChunkQueue bufferQueue;
    ChunkQueue bufferCache;
    Chunk* lastBuffer = nullptr;
};

}  // namespace OrvModel
