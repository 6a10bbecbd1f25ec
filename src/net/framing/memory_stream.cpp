#include "net/framing/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace OrvModel {

void MemoryStream::Reserve(std::size_t capacity) {
    if (capacity > buffer_.size()) {
        buffer_.resize(std::max(capacity, buffer_.size() * 2));
    }
}

void MemoryStream::Shrink(std::size_t capacity) {
    if (buffer_.size() > capacity && length_ == 0) {
        std::vector<std::uint8_t>(capacity).swap(buffer_);
    }
}

void MemoryStream::Write(std::span<const std::uint8_t> bytes) {
    const std::size_t end = position_ + bytes.size();
    Reserve(end);
    if (!bytes.empty()) {
        std::memcpy(buffer_.data() + position_, bytes.data(), bytes.size());
    }
    position_ = end;
    length_ = std::max(length_, end);
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> target) {
    const std::span<const std::uint8_t> remaining = Remaining();
    const std::size_t count = std::min(target.size(), remaining.size());
    if (count > 0) {
        std::memcpy(target.data(), remaining.data(), count);
    }
    position_ += count;
    return count;
}

std::span<const std::uint8_t> MemoryStream::Remaining() const {
    if (position_ >= length_) {
        return {};
    }
    return {buffer_.data() + position_, length_ - position_};
}

std::shared_ptr<MemoryStream> MemoryStreamManager::GetStream(const std::string& /*tag*/,
                                                             std::size_t requiredSize) {
    std::shared_ptr<MemoryStream> stream;
    if (spare_.empty()) {
        stream = std::make_shared<MemoryStream>(requiredSize);
    } else {
        stream = std::move(spare_.back());
        spare_.pop_back();
        stream->Reserve(requiredSize);
    }
    stream->SetLength(0);
    stream->Seek(0);
    return stream;
}

void MemoryStreamManager::Recycle(std::shared_ptr<MemoryStream> stream) {
    if (stream && spare_.size() < kMostSpare) {
        spare_.push_back(std::move(stream));
    }
}

}  // namespace OrvModel
