/*
 * Stores bytes in a queue of chunks, written at `LastIndex` in the newest and read at `FirstIndex`
 * in the oldest. `Put` and `Take` copy across chunk borders and leave the bounds checks to the
 * public `Write` and `Read`; `ReadAsync` and `WriteAsync` move one contiguous piece and are
 * finished when they return. Chunks circulate between the queue and the spares. Code that uses
 * `First()` or `Last()` directly has to move the public indices itself.
 */
#include "net/framing/circular_buffer.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "core/errors.h"
#include "core/log/log.h"
#include "net/framing/memory_stream.h"

namespace OrvModel {

void CircularBuffer::ChunkQueue::push_back(std::unique_ptr<Chunk> chunk) {
    // Also true before the first push, when there are no slots, so the modulo below never divides
    // by zero.
    if (count_ == slots_.size()) {
        constexpr std::size_t kFirstSlots = 4;
        std::vector<std::unique_ptr<Chunk>> larger(std::max(kFirstSlots, slots_.size() * 2));
        // Unrolls the ring so that the oldest chunk lands in slot 0: with 4 slots and `head_` 3,
        // slots 3, 0, 1, 2 become 0, 1, 2, 3, and the new chunk goes to slot 4 of 8.
        for (std::size_t i = 0; i < count_; ++i) {
            larger[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        }
        slots_ = std::move(larger);
        head_ = 0;
    }
    slots_[(head_ + count_) % slots_.size()] = std::move(chunk);
    ++count_;
}

// Expects a queue that is not empty; `count_` is unsigned and would wrap below 0.
std::unique_ptr<CircularBuffer::Chunk> CircularBuffer::ChunkQueue::pop_front() {
    std::unique_ptr<Chunk> chunk = std::move(slots_[head_]);
    head_ = (head_ + 1) % slots_.size();
    --count_;
    return chunk;
}

CircularBuffer::CircularBuffer() {
    AddLast();
}

void CircularBuffer::AddLast() {
    std::unique_ptr<Chunk> chunk;
    if (bufferCache.empty()) {
        chunk = std::make_unique<Chunk>();
    } else {
        // A spare still holds its old bytes; the indices alone tell which bytes count.
        chunk = bufferCache.pop_front();
    }
    // Taken before the move empties `chunk`. The array itself stays where it is, so the pointer
    // holds while the queue grows.
    lastBuffer = chunk.get();
    bufferQueue.push_back(std::move(chunk));
}

void CircularBuffer::RemoveFirst() {
    // If this was the only chunk, `lastBuffer` is stale from here on, until `EnsureChunk` takes a
    // new one before the next use.
    std::unique_ptr<Chunk> chunk = bufferQueue.pop_front();
    // A few spares serve steady traffic; what a burst took beyond them is given back.
    if (bufferCache.size() < kMostSpareChunks) {
        bufferCache.push_back(std::move(chunk));
    }
}

void CircularBuffer::TakeFirstChunk() {
    LastIndex = 0;
    FirstIndex = 0;
    AddLast();
}

std::int64_t CircularBuffer::Length() const {
    if (bufferQueue.empty()) {
        return 0;
    }
    const auto chunks = static_cast<std::int64_t>(bufferQueue.size());
    // Three chunks with `FirstIndex` 100 and `LastIndex` 50 hold 50 + 8192 * 2 - 100 = 16334
    // bytes.
    const std::int64_t length = LastIndex + ChunkSize * (chunks - 1) - FirstIndex;
    if (length < 0) {
        Log::Error("CircularBuffer count < 0: {0}, {1}, {2}", chunks, LastIndex, FirstIndex);
    }
    return length;
}

void CircularBuffer::Put(const std::uint8_t* bytes, int count) {
    EnsureChunk();
    int alreadyCopied = 0;
    while (alreadyCopied < count) {
        // The next chunk is taken only when a byte needs it. With `LastIndex` 8000, 500 bytes
        // split into 192, which fill the chunk, and 308 at the start of the next.
        if (LastIndex == ChunkSize) {
            AddLast();
            LastIndex = 0;
        }
        const int left = count - alreadyCopied;
        const int room = ChunkSize - LastIndex;
        if (left < room) {
            std::memcpy(lastBuffer->data() + LastIndex, bytes + alreadyCopied, left);
            LastIndex += left;
            alreadyCopied += left;
        } else {
            std::memcpy(lastBuffer->data() + LastIndex, bytes + alreadyCopied, room);
            alreadyCopied += room;
            LastIndex = ChunkSize;
        }
    }
}

// Has no bound of its own: `count` must not exceed `Length()`, or it would hand out bytes that
// were never written.
void CircularBuffer::Take(std::uint8_t* bytes, int count) {
    int alreadyCopied = 0;
    while (alreadyCopied < count) {
        const int wanted = count - alreadyCopied;
        const int left = ChunkSize - FirstIndex;
        // An exact fit takes the other branch, so a chunk read to its end leaves the queue at once
        // and `FirstIndex` does not stay at 8192.
        if (wanted < left) {
            std::memcpy(bytes + alreadyCopied, First() + FirstIndex, wanted);
            FirstIndex += wanted;
            alreadyCopied += wanted;
        } else {
            std::memcpy(bytes + alreadyCopied, First() + FirstIndex, left);
            alreadyCopied += left;
            FirstIndex = 0;
            RemoveFirst();
        }
    }
}

void CircularBuffer::Write(std::span<const std::uint8_t> buffer, int offset, int count) {
    // Returns before the range check, so an empty write accepts any offset, unlike `Read`, which
    // checks it even for 0 bytes.
    if (count <= 0) {
        return;
    }
    // The sign is tested before the casts, which would turn a negative offset into a huge one; as
    // `size_t`, the sum of two ints cannot overflow.
    if (offset < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > buffer.size()) {
        throw std::out_of_range(
            fmt::format("buffer length < count, buffer length: {0} {1} {2}", buffer.size(), offset, count));
    }
    Put(buffer.data() + offset, count);
}

void CircularBuffer::Write(MemoryStream& stream) {
    const std::span<const std::uint8_t> remaining = stream.Remaining();
    Put(remaining.data(), static_cast<int>(remaining.size()));
    stream.Seek(stream.Length());
}

int CircularBuffer::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    if (offset < 0 || count < 0 ||
        buffer.size() < static_cast<std::size_t>(offset) + static_cast<std::size_t>(count)) {
        throw std::out_of_range(fmt::format("bufferList length < coutn, buffer length: {0} {1} {2}",
                                            buffer.size(), offset, count));
    }
    const int taken = static_cast<int>(std::min<std::int64_t>(count, Length()));
    Take(buffer.data() + offset, taken);
    return taken;
}

void CircularBuffer::Read(MemoryStream& stream, int count) {
    // Checked before anything moves, so a failure leaves the queue and the stream as they were.
    if (count > Length()) {
        throw std::out_of_range(fmt::format("bufferList length < count, {0} {1}", Length(), count));
    }
    const std::size_t start = stream.Position();
    // `Take` writes straight into the stream's memory, so the length has to cover the range first.
    // `max` keeps bytes beyond it: with length 10, position 4 and 3 bytes, the length stays 10 and
    // the position ends at 7.
    stream.SetLength(std::max(stream.Length(), start + static_cast<std::size_t>(count)));
    Take(stream.GetBuffer() + start, count);
    stream.Seek(start + count);
}

OrvTask<> CircularBuffer::ReadAsync(MemoryStream& stream) {
    // Stops at whichever comes first, the end of the data or of the chunk; a caller repeats the
    // call to get the rest.
    const int count = static_cast<int>(std::min<std::int64_t>(Length(), ChunkSize - FirstIndex));
    stream.Write(std::span<const std::uint8_t>(First() + FirstIndex, count));
    FirstIndex += count;
    if (FirstIndex == ChunkSize) {
        FirstIndex = 0;
        RemoveFirst();
    }
    return OrvTask<>::CompletedTask();
}

OrvTask<int> CircularBuffer::WriteAsync(MemoryStream& stream) {
    std::uint8_t* target = Last() + LastIndex;
    const int count = static_cast<int>(stream.Read(std::span<std::uint8_t>(target, ChunkSize - LastIndex)));
    if (count > 0) {
        LastIndex += count;
        // Takes the next chunk as soon as this one is full, where `Put` waits for another byte.
        // `Length` is the same either way: 8192 in one chunk, or 0 + 8192 over two.
        if (LastIndex == ChunkSize) {
            AddLast();
            LastIndex = 0;
        }
    }
    return OrvTask<int>::FromResult(count);
}

void CircularBuffer::Flush() {
    throw NotImplementedError("CircularBuffer does not flush");
}

// Bytes already read cannot be returned to, since their chunk may have been reused or freed.
void CircularBuffer::Seek(std::int64_t /*offset*/) {
    throw NotImplementedError("CircularBuffer cannot seek");
}

void CircularBuffer::SetLength(std::int64_t /*value*/) {
    throw NotImplementedError("CircularBuffer cannot set its length");
}

}  // namespace OrvModel
