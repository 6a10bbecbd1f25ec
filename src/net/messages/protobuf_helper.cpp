/*
 * Turns message objects into protobuf bytes and back, over vectors, byte ranges and memory
 * streams. Decoding offers the bytes to `MergeIntegersFrom` first and uses a `CodedInputStream`
 * when that declines; the `FromBytes` and `FromStream` functions then call `EndInit` on a message
 * that is also an `Object`. Encoding measures with `CalculateSize`, writes into room of that size
 * and requires the byte count to match, so measuring and writing must agree for each message.
 */
#include "net/messages/protobuf_helper.h"

#include <array>
#include <limits>
#include <string>
#include <typeinfo>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "core/object.h"
#include "net/framing/memory_stream.h"

namespace OrvModel::ProtobufHelper {
namespace {

constexpr int kRecursionLimit = 64;

template <class T>
void RequireArgument(const T* argument, const char* name) {
    if (argument == nullptr) {
        throw std::invalid_argument(std::string("Value cannot be null: ") + name);
    }
}

/// Whether a class of message is also an `Object`, remembered for the classes decoded last: a failed
/// cross cast walks the whole class tree, and most messages are no `Object`.
bool IsObject(const IProtoMessage& message) {
    struct Known {
        const std::type_info* type = nullptr;
        bool isObject = false;
    };
    constexpr std::size_t kKnownCount = 8;
    // One table per thread, so lookups need no lock.
    thread_local std::array<Known, kKnownCount> known{};
    thread_local std::size_t next = 0;
    thread_local Known last{};
    const std::type_info& type = typeid(message);
    // Packets mostly come in runs of one class.
    if (last.type == &type) {
        return last.isObject;
    }
    for (const Known& entry : known) {
        // Comparing addresses is enough: if one class had two type information objects, it would
        // only take a second entry with the same answer.
        if (entry.type == &type) {
            last = entry;
            return entry.isObject;
        }
    }
    const bool isObject = dynamic_cast<const Object*>(&message) != nullptr;
    // Overwrites the oldest entry once the table is full: the ninth new class finds `next` at 8
    // and lands in slot 0.
    known[next++ % kKnownCount] = {&type, isObject};
    last = {&type, isObject};
    return isObject;
}

void EndInitIfOffered(IProtoMessage& message) {
    if (!IsObject(message)) {
        return;
    }
    // The cast is repeated because the table remembers only yes or no, not where the `Object` part
    // lies within the message.
    if (auto* object = dynamic_cast<Object*>(&message)) {
        object->EndInit();
    }
}

// Protobuf's array streams and the index parameters here are `int`, so a larger size must be
// refused before the cast can change its value.
int ToIndex(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::out_of_range("A message body is limited to 2 GB.");
    }
    return static_cast<int>(size);
}

/// Writes exactly `size` bytes of the message at `target`.
void WriteExactly(const IProtoMessage& message, std::uint8_t* target, std::size_t size) {
    // Called for its check alone; the converted value is not needed.
    ToIndex(size);
    if (static_cast<std::size_t>(message.WriteToArray(target) - target) != size) {
        throw OutOfSpaceError("A message wrote a different number of bytes than it had measured.");
    }
}

}  // namespace

}  // namespace OrvModel::ProtobufHelper

namespace OrvModel {

// Through a stream, for a message that has no writer of its own.
std::uint8_t* IProtoMessage::WriteToArray(std::uint8_t* target) const {
    const std::size_t size = CalculateSize();
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::out_of_range("A message body is limited to 2 GB.");
    }
    // The stream is bounded by the measured size, so a `WriteTo` that produces more sets the error
    // flag and does not run past `target`.
    google::protobuf::io::ArrayOutputStream array(target, static_cast<int>(size));
    google::protobuf::io::CodedOutputStream output(&array);
    WriteTo(output);
    // The coded stream may still hold the last bytes in a buffer of its own. `Trim` flushes them,
    // so the error flag has to be read after it.
    output.Trim();
    if (output.HadError()) {
        throw OutOfSpaceError("A message wrote more bytes than it had measured.");
    }
    return target + output.ByteCount();
}

}  // namespace OrvModel

namespace OrvModel::ProtobufHelper {

void MergeFrom(IProtoMessage* message, std::span<const std::uint8_t> data, int offset, int end) {
    RequireArgument(message, "message");
    // The order matters: the first two tests prove `end` non-negative before it is cast to an
    // unsigned type, so offset 0 with end -1 is caught by `offset > end`. An empty range passes
    // and leaves a `ProtoMessage` with its listed fields reset.
    if (offset < 0 || offset > end || static_cast<std::size_t>(end) > data.size()) {
        throw std::out_of_range("The range [" + std::to_string(offset) + ", " + std::to_string(end) +
                                ") is outside the " + std::to_string(data.size()) + " bytes given.");
    }
    // A false return can leave some fields already set. Starting over on the same object still
    // works, because `ProtoMessage::MergeFrom` resets every listed field before it reads.
    if (message->MergeIntegersFrom(data.data() + offset, static_cast<std::size_t>(end - offset))) {
        return;
    }
    // A stream of our own over the bytes costs nothing, and lets a decode run inside another.
    google::protobuf::io::CodedInputStream input(data.data() + offset, end - offset);
    input.SetRecursionLimit(kRecursionLimit);
    message->MergeFrom(input);
}

void WriteTo(const IProtoMessage* message, MemoryStream* output) {
    RequireArgument(message, "message");
    RequireArgument(output, "output");
    const std::size_t size = message->CalculateSize();
    const std::size_t start = output->Length();
    // The comparison keeps the unsigned subtraction from wrapping. With capacity 100 and length 40
    // there is room for 60, so a body of 61 bytes throws before anything is written.
    const std::size_t room = output->Capacity() > start ? output->Capacity() - start : 0;
    if (size > room) {
        throw OutOfSpaceError(
            "CodedOutputStream was writing to a flat byte array and ran out of space: the body "
            "needs " +
            std::to_string(size) + " bytes and " + std::to_string(room) + " are left.");
    }
    // The bytes go past the current length, and the length moves only after the count has been
    // confirmed; a throw here therefore leaves the stream's length as it was.
    WriteExactly(*message, output->GetBuffer() + start, size);
    output->SetLength(start + size);
}

std::vector<std::uint8_t> ToBytes(const IProtoMessage& message) {
    std::vector<std::uint8_t> bytes(message.CalculateSize());
    WriteExactly(message, bytes.data(), bytes.size());
    return bytes;
}

void ToStream(const IProtoMessage& message, MemoryStream& stream) {
    WriteTo(&message, &stream);
}

std::unique_ptr<IProtoMessage> FromBytes(const MessageType& type, std::span<const std::uint8_t> bytes,
                                         int index, int end) {
    // Constructs the object directly, without asking the `MessagePool` for a spare.
    std::unique_ptr<IProtoMessage> message = type.Construct();
    FromBytes(*message, bytes, index, end);
    return message;
}

IProtoMessage& FromBytes(IProtoMessage& instance, std::span<const std::uint8_t> bytes, int index, int end) {
    MergeFrom(&instance, bytes, index, end);
    EndInitIfOffered(instance);
    return instance;
}

std::unique_ptr<IProtoMessage> FromStream(const MessageType& type, const MemoryStream& stream) {
    return FromBytes(type, stream.Bytes(), ToIndex(stream.Position()), ToIndex(stream.Length()));
}

IProtoMessage& FromStream(IProtoMessage& instance, const MemoryStream& stream) {
    // A packet's body in range, of integer fields, is decoded at once: what the checks of the general way
    // would find is known to hold.
    const std::size_t position = stream.Position();
    const std::size_t length = stream.Length();
    // The position is tested first because `length - position` would wrap around if it lay past
    // the length.
    if (position <= length && length <= static_cast<std::size_t>(std::numeric_limits<int>::max()) &&
        instance.MergeIntegersFrom(stream.GetBuffer() + position, length - position)) {
        EndInitIfOffered(instance);
        return instance;
    }
    // Also reached when the range is bad: `ToIndex` or the range check in `MergeFrom` then throws
    // the error that the shortcut above does not report.
    return FromBytes(instance, stream.Bytes(), ToIndex(position), ToIndex(length));
}

}  // namespace OrvModel::ProtobufHelper
