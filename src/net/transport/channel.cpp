/*
 * Turns messages into packets for the transport, and passes received packets and errors to the
 * channel's callbacks.
 */
#include "net/transport/channel.h"

#include <algorithm>

#include "core/time/id_generater.h"
#include "net/framing/memory_stream.h"
#include "net/framing/packet.h"
#include "net/messages/message_packer.h"
#include "net/transport/service.h"

namespace OrvModel {

AChannel::AChannel(AService& service, OrvModel::ChannelType channelType)
    : ComponentWithId(IdGenerater::GenerateId()), service_(&service), channelType_(channelType) {}

void AChannel::SendMessage(std::uint16_t opcode, const IProtoMessage& message, IMessagePacker& packer) {
    MemoryStream& stream = Stream();
    if (stream.Capacity() < kMostStreamCapacity) {
        // Grown for the message, up to the longest packet: a longer one still fails to be written.
        stream.Reserve(std::min(Packet::MessageIndex + message.CalculateSize(), kMostStreamCapacity));
    }
    // The body is written first, behind room kept for the header. Cutting the length here drops
    // what a longer packet left in the reused stream.
    stream.Seek(Packet::MessageIndex);
    stream.SetLength(Packet::MessageIndex);
    packer.SerializeTo(message, stream);
    // `Send` takes what lies from the position onwards, so the stream goes back to its start.
    // Opcode 0x1234 is stored as 34 12.
    stream.Seek(0);
    stream.GetBuffer()[Packet::OpcodeIndex] = static_cast<std::uint8_t>(opcode);
    stream.GetBuffer()[Packet::OpcodeIndex + 1] = static_cast<std::uint8_t>(opcode >> 8);
    Send(stream);
}

void AChannel::OnRead(MemoryStream& memoryStream) {
    ReadCallback(memoryStream);
}

void AChannel::OnError(int error) {
    Error = error;
    ErrorCallback(*this, error);
}

void AChannel::OnDispose() {
    Component::OnDispose();
    // The pointer is cleared before `Remove`, which itself disposes the channel, so the service is
    // left only once.
    AService* service = std::exchange(service_, nullptr);
    if (service != nullptr) {
        service->Remove(Id);
    }
}

}  // namespace OrvModel
