#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "net/messages/message.h"

namespace OrvModel {

class MemoryStream;

/// A body did not fit in the room that was left for it.
class OutOfSpaceError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Message bodies to bytes and back. Decoding replaces the whole content of the object; damaged bodies throw
/// `FormatError`. Streams are read and written from their array directly and their positions never move.
namespace ProtobufHelper {

std::vector<std::uint8_t> ToBytes(const IProtoMessage& message);
/// Appends the body at the stream's length, within its capacity: a body that does not fit throws
/// `OutOfSpaceError` and writes nothing.
void ToStream(const IProtoMessage& message, MemoryStream& stream);

/// Decodes the bytes from `index` up to, not including, `end`.
std::unique_ptr<IProtoMessage> FromBytes(const MessageType& type, std::span<const std::uint8_t> bytes,
                                         int index, int end);
IProtoMessage& FromBytes(IProtoMessage& instance, std::span<const std::uint8_t> bytes, int index, int end);

/// Decodes the stream's bytes from its position up to its length.
std::unique_ptr<IProtoMessage> FromStream(const MessageType& type, const MemoryStream& stream);
IProtoMessage& FromStream(IProtoMessage& instance, const MemoryStream& stream);

// The two ways into the encoder. The others go through them; null arguments throw std::invalid_argument
// with the argument's name.

void MergeFrom(IProtoMessage* message, std::span<const std::uint8_t> data, int offset, int end);
void WriteTo(const IProtoMessage* message, MemoryStream* output);

}  // namespace ProtobufHelper
}  // namespace OrvModel
