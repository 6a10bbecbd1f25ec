#pragma once

#include <cstdint>

namespace OrvModel {

/// The layout of a TCP packet: a size field of 2 or 4 bytes (the bytes that follow it), then a 2-byte opcode
/// and the message body, all little-endian.
namespace Packet {

inline constexpr int PacketSizeLength2 = 2;
inline constexpr int PacketSizeLength4 = 4;
/// An opcode and an empty body.
inline constexpr int MinPacketSize = 2;
/// Offsets inside a packet once its size field is stripped.
inline constexpr int OpcodeIndex = 0;
inline constexpr int MessageIndex = 2;
/// The largest packet behind a 4-byte size field: 65535 x 16.
inline constexpr int MaxPacketSize4 = 0xFFFF0;

}  // namespace Packet

enum class ParserState {
    /// Waiting for a size field.
    PacketSize = 0,
    /// The size is known; waiting for the packet.
    PacketBody = 1,
};

}  // namespace OrvModel
