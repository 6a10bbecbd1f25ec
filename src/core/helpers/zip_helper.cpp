#include "core/helpers/zip_helper.h"

#include <array>
#include <memory>
#include <new>
#include <utility>

#include <fmt/core.h>
#define ZLIB_CONST
#include <zlib.h>

#include "core/errors.h"

namespace OrvModel::ZipHelper {
namespace {

constexpr std::size_t kChunkSize = 1024;

/// Feeds the whole input to a stream that has been set up, and ends the stream.
Bytes Pump(z_stream& stream, ByteView input, int (*step)(z_streamp, int), int flush, int (*end)(z_streamp)) {
    const std::unique_ptr<z_stream, decltype(end)> ending(&stream, end);
    if (!std::in_range<uInt>(input.size())) {
        throw std::length_error("Too much data for one zlib call.");
    }
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    output.reserve(input.size());
    std::array<std::uint8_t, kChunkSize> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // With room for output, "no progress" can only mean that the input ended early.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw FormatError(fmt::format("The zlib stream is truncated or damaged: {}", zError(status)));
        }
        output.insert(output.end(), chunk.data(), stream.next_out);
    }
    return output;
}

}  // namespace

Bytes Compress(ByteView content) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) {
        throw std::bad_alloc();
    }
    return Pump(stream, content, deflate, Z_FINISH, deflateEnd);
}

Bytes Decompress(ByteView content) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw std::bad_alloc();
    }
    return Pump(stream, content, inflate, Z_NO_FLUSH, inflateEnd);
}

Bytes Decompress(ByteView content, std::size_t offset, std::size_t count) {
    return Decompress(ByteHelper::Slice(content, offset, count));
}

}  // namespace OrvModel::ZipHelper
