#pragma once

#include "net/framing/packet.h"

namespace OrvModel {

class CircularBuffer;
class MemoryStream;

/// Cuts a channel's received bytes into packets, one per `Parse`. Every packet lands in the same stream, so
/// the caller takes each with `GetPacket` and hands it on before parsing the next.
class PacketParser {
public:
    /// `packetSizeLength` is the width of the size field, 2 or 4.
    PacketParser(int packetSizeLength, CircularBuffer& buffer, MemoryStream& memoryStream);

    /// Whether a complete packet is ready. Throws `FormatError` for a size field out of range, whose bytes
    /// are then consumed.
    bool Parse();
    /// The packet, positioned at 0, its length the packet's size.
    MemoryStream& GetPacket();

    ParserState State() const { return state; }

private:
    bool TakeWholeFromFirstChunk();

    CircularBuffer& buffer;
    MemoryStream& memoryStream;
    int packetSizeLength;
    int packetSize = 0;
    ParserState state = ParserState::PacketSize;
    bool isOK = false;
};

}  // namespace OrvModel
