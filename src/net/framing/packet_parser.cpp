#include "net/framing/packet_parser.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <fmt/core.h>

#include "core/errors.h"
#include "net/framing/circular_buffer.h"
#include "net/framing/memory_stream.h"

namespace OrvModel {

PacketParser::PacketParser(int packetSizeLength, CircularBuffer& buffer, MemoryStream& memoryStream)
    : buffer(buffer), memoryStream(memoryStream), packetSizeLength(packetSizeLength) {}

bool PacketParser::TakeWholeFromFirstChunk() {
    // What the first chunk holds in one piece. A packet that would end exactly at the chunk's end is left to
    // the general path, which recycles the chunk.
    const int held =
        (buffer.ChunkCount() == 1 ? buffer.LastIndex : CircularBuffer::ChunkSize) - buffer.FirstIndex;
    if (held <= packetSizeLength || buffer.ChunkCount() == 0) {
        return false;
    }
    const std::uint8_t* start = buffer.First() + buffer.FirstIndex;
    int size = 0;
    if (packetSizeLength == Packet::PacketSizeLength2) {
        size = start[0] | (start[1] << 8);
    } else if (packetSizeLength == Packet::PacketSizeLength4) {
        const auto value = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(start[0]) | (static_cast<std::uint32_t>(start[1]) << 8) |
            (static_cast<std::uint32_t>(start[2]) << 16) | (static_cast<std::uint32_t>(start[3]) << 24));
        if (value > Packet::MaxPacketSize4) {
            return false;
        }
        size = value;
    } else {
        return false;
    }
    // A size out of range is reported by the general path.
    if (size < Packet::MinPacketSize ||
        packetSizeLength + size >= CircularBuffer::ChunkSize - buffer.FirstIndex ||
        packetSizeLength + size > held) {
        return false;
    }
    memoryStream.Seek(0);
    memoryStream.SetLength(static_cast<std::size_t>(size));
    std::memcpy(memoryStream.GetBuffer(), start + packetSizeLength, static_cast<std::size_t>(size));
    buffer.FirstIndex += packetSizeLength + size;
    isOK = true;
    return true;
}

bool PacketParser::Parse() {
    if (isOK) {
        return true;
    }
    // Most packets are small and lie whole in one chunk: taken at once, without the general path's steps.
    if (state == ParserState::PacketSize && TakeWholeFromFirstChunk()) {
        return true;
    }
    if (state == ParserState::PacketSize) {
        if (buffer.Length() < packetSizeLength) {
            return false;
        }
        std::uint8_t size[Packet::PacketSizeLength4] = {};
        buffer.Read(std::span<std::uint8_t>(size), 0, std::min(packetSizeLength, Packet::PacketSizeLength4));
        switch (packetSizeLength) {
            case Packet::PacketSizeLength4: {
                const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(size[0]) |
                                                             (static_cast<std::uint32_t>(size[1]) << 8) |
                                                             (static_cast<std::uint32_t>(size[2]) << 16) |
                                                             (static_cast<std::uint32_t>(size[3]) << 24));
                if (value < Packet::MinPacketSize || value > Packet::MaxPacketSize4) {
                    throw FormatError(fmt::format("recv packet size error, 可能是外网探测端口: {0}", value));
                }
                packetSize = value;
                break;
            }
            case Packet::PacketSizeLength2: {
                const int value = size[0] | (size[1] << 8);
                if (value < Packet::MinPacketSize) {
                    throw FormatError(fmt::format("recv packet size error:, 可能是外网探测端口: {0}", value));
                }
                packetSize = value;
                break;
            }
            default:
                throw InvalidOperationError("packet size byte count must be 2 or 4!");
        }
        state = ParserState::PacketBody;
    }
    if (buffer.Length() < packetSize) {
        return false;
    }
    memoryStream.Seek(0);
    memoryStream.SetLength(packetSize);
    buffer.Read(std::span<std::uint8_t>(memoryStream.GetBuffer(), memoryStream.Capacity()), 0, packetSize);
    isOK = true;
    state = ParserState::PacketSize;
    return true;
}

MemoryStream& PacketParser::GetPacket() {
    isOK = false;
    return memoryStream;
}

}  // namespace OrvModel
