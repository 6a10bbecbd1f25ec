/*
 * Forwards each packing call to `ProtobufHelper`, so the packer adds no state and no encoding
 * rules of its own. The overloads that take a type return a newly constructed object, while those
 * that take an instance check it for null, decode into it and hand the same pointer back.
 */
#include "net/messages/message_packer.h"

#include <stdexcept>
#include <utility>

#include "net/messages/protobuf_helper.h"

namespace OrvModel {
namespace {

// Bridges from the packer's shared pointers to the references that the helper takes. An empty
// pointer has to be stopped here, because dereferencing it would be undefined.
IProtoMessage& Require(const std::shared_ptr<IProtoMessage>& instance) {
    if (!instance) {
        throw std::invalid_argument("Value cannot be null: message");
    }
    return *instance;
}

}  // namespace

std::vector<std::uint8_t> ProtobufPacker::SerializeTo(const IProtoMessage& message) {
    return ProtobufHelper::ToBytes(message);
}

void ProtobufPacker::SerializeTo(const IProtoMessage& message, MemoryStream& stream) {
    ProtobufHelper::ToStream(message, stream);
}

std::shared_ptr<IProtoMessage> ProtobufPacker::DeserializeFrom(const MessageType& type,
                                                               std::span<const std::uint8_t> bytes, int index,
                                                               int end) {
    // The helper's `unique_ptr` converts to a `shared_ptr` on return, so the caller is the first
    // to share the object.
    return ProtobufHelper::FromBytes(type, bytes, index, end);
}

std::shared_ptr<IProtoMessage> ProtobufPacker::DeserializeFrom(std::shared_ptr<IProtoMessage> instance,
                                                               std::span<const std::uint8_t> bytes, int index,
                                                               int end) {
    // A decode that throws may leave the caller's object with only part of the new values.
    ProtobufHelper::FromBytes(Require(instance), bytes, index, end);
    return instance;
}

std::shared_ptr<IProtoMessage> ProtobufPacker::DeserializeFrom(const MessageType& type,
                                                               const MemoryStream& stream) {
    return ProtobufHelper::FromStream(type, stream);
}

std::shared_ptr<IProtoMessage> ProtobufPacker::DeserializeFrom(std::shared_ptr<IProtoMessage> instance,
                                                               const MemoryStream& stream) {
    ProtobufHelper::FromStream(Require(instance), stream);
    return instance;
}

}  // namespace OrvModel
