#include "net/framing/packet_parser.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "core/errors.h"
#include "net/framing/circular_buffer.h"
#include "net/framing/memory_stream.h"

namespace OrvModel {

PacketParser::PacketParser(int packetSizeLength, CircularBuffer& buffer, MemoryStream& memoryStream)
    : buffer(buffer), memoryStream(memoryStream), packetSizeLength(packetSizeLength) {}

bool PacketParser::Parse() {
    if (isOK) {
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
