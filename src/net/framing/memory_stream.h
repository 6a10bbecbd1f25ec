#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace OrvModel {

/// A growable byte array with a length and a position, whose underlying array may be written directly. A
/// channel keeps one for the packets it receives and sends, so steady traffic allocates nothing.
class MemoryStream {
public:
    explicit MemoryStream(std::size_t capacity = 0) : buffer_(capacity) {}

    /// The whole underlying array, `Capacity` bytes; the stream's bytes are the first `Length` of them.
    std::uint8_t* GetBuffer() { return buffer_.data(); }
    const std::uint8_t* GetBuffer() const { return buffer_.data(); }
    std::size_t Capacity() const { return buffer_.size(); }
    /// Grows the array, keeping its bytes.
    void Reserve(std::size_t capacity);
    /// Lets the array go down to `capacity` bytes, when it is larger and the stream is empty.
    void Shrink(std::size_t capacity);

    std::size_t Length() const { return length_; }
    /// Grows the array when needed. The position stays, also past the end.
    void SetLength(std::size_t length) {
        if (length > buffer_.size()) {
            Reserve(length);
        }
        length_ = length;
    }
    std::size_t Position() const { return position_; }
    void Seek(std::size_t position) { position_ = position; }

    /// Writes at the position and moves it on; the length grows to cover what was written.
    void Write(std::span<const std::uint8_t> bytes);
    /// Reads from the position up to `count` bytes and moves it on. Returns how many were read.
    std::size_t Read(std::span<std::uint8_t> target);

    /// The bytes from the start to the length.
    std::span<const std::uint8_t> Bytes() const { return {buffer_.data(), length_}; }
    /// The bytes from the position to the length; empty when the position is past it.
    std::span<const std::uint8_t> Remaining() const;

private:
    std::vector<std::uint8_t> buffer_;
    std::size_t length_ = 0;
    std::size_t position_ = 0;
};

/// Hands out reusable streams. A stream that goes back keeps its array for the next one that needs it, up to
/// `kMostSpare` streams.
class MemoryStreamManager {
public:
    /// A stream of length 0 whose array holds at least `requiredSize` bytes. The tag names the use; every
    /// use shares one pool.
    std::shared_ptr<MemoryStream> GetStream(const std::string& tag, std::size_t requiredSize);
    void Recycle(std::shared_ptr<MemoryStream> stream);

    std::size_t SpareCount() const { return spare_.size(); }

    /// The most spare streams kept: past it, a stream that comes back is freed. After many connections
    /// have closed, the pool holds no more than this.
    static constexpr std::size_t kMostSpare = 32;

private:
    std::vector<std::shared_ptr<MemoryStream>> spare_;
};

}  // namespace OrvModel
