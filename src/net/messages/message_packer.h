#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "net/messages/message.h"

namespace OrvModel {

class MemoryStream;

/// How a session turns messages into bodies and back.
class IMessagePacker {
public:
    virtual ~IMessagePacker() = default;

    virtual std::vector<std::uint8_t> SerializeTo(const IProtoMessage& message) = 0;
    /// Appends the body at the stream's length.
    virtual void SerializeTo(const IProtoMessage& message, MemoryStream& stream) = 0;
    /// Decodes [index, end) into a new object.
    virtual std::shared_ptr<IProtoMessage> DeserializeFrom(const MessageType& type,
                                                           std::span<const std::uint8_t> bytes, int index,
                                                           int end) = 0;
    /// Decodes into the given object and returns it.
    virtual std::shared_ptr<IProtoMessage> DeserializeFrom(std::shared_ptr<IProtoMessage> instance,
                                                           std::span<const std::uint8_t> bytes, int index,
                                                           int end) = 0;
    /// Decodes the stream's bytes from its position to its length.
    virtual std::shared_ptr<IProtoMessage> DeserializeFrom(const MessageType& type,
                                                           const MemoryStream& stream) = 0;
    virtual std::shared_ptr<IProtoMessage> DeserializeFrom(std::shared_ptr<IProtoMessage> instance,
                                                           const MemoryStream& stream) = 0;

    /// Whether a body is the message's own encoding, `WriteToArray`, so that a transport may write it
    /// straight where it goes without asking the packer.
    virtual bool WritesOwnEncoding() const { return false; }

protected:
    IMessagePacker() = default;
    IMessagePacker(const IMessagePacker&) = default;
    IMessagePacker& operator=(const IMessagePacker&) = default;
};

/// The protobuf encoding of the outer protocol, by `ProtobufHelper`.
class ProtobufPacker final : public IMessagePacker {
public:
    std::vector<std::uint8_t> SerializeTo(const IProtoMessage& message) override;
    void SerializeTo(const IProtoMessage& message, MemoryStream& stream) override;
    std::shared_ptr<IProtoMessage> DeserializeFrom(const MessageType& type,
                                                   std::span<const std::uint8_t> bytes, int index,
                                                   int end) override;
    std::shared_ptr<IProtoMessage> DeserializeFrom(std::shared_ptr<IProtoMessage> instance,
                                                   std::span<const std::uint8_t> bytes, int index,
                                                   int end) override;
    std::shared_ptr<IProtoMessage> DeserializeFrom(const MessageType& type,
                                                   const MemoryStream& stream) override;
    std::shared_ptr<IProtoMessage> DeserializeFrom(std::shared_ptr<IProtoMessage> instance,
                                                   const MemoryStream& stream) override;
    bool WritesOwnEncoding() const override { return true; }
};

}  // namespace OrvModel
