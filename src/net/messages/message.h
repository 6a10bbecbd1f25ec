#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace google::protobuf::io {
class CodedInputStream;
class CodedOutputStream;
}  // namespace google::protobuf::io

namespace OrvModel {

using CodedInput = google::protobuf::io::CodedInputStream;
using CodedOutput = google::protobuf::io::CodedOutputStream;

/// Anything that has a protobuf encoding. `ProtoMessage` implements it from a list of fields.
class IProtoMessage {
public:
    virtual ~IProtoMessage() = default;

    /// Replaces the whole content with what is read. Throws `FormatError` for damaged input.
    virtual void MergeFrom(CodedInput& input) = 0;
    virtual void WriteTo(CodedOutput& output) const = 0;
    virtual std::size_t CalculateSize() const = 0;
    /// Writes the encoding at `target`, which has room for `CalculateSize()` bytes, and returns its end.
    /// Without a stream in between, which costs more than the few bytes of most bodies.
    virtual std::uint8_t* WriteToArray(std::uint8_t* target) const;
    /// Decodes `size` bytes whose fields are all integers in short varints, the usual body of a call or
    /// an answer, without a stream. False when it meets anything else, and then `MergeFrom` decodes them
    /// anew, so that every other case, damaged input among them, is decided there.
    virtual bool MergeIntegersFrom(const std::uint8_t* data, std::size_t size) {
        static_cast<void>(data);
        static_cast<void>(size);
        return false;
    }

    /// A copy that shares nothing with this one.
    virtual std::shared_ptr<IProtoMessage> Clone() const = 0;
    /// A new message of the same class with every field at its default.
    virtual std::shared_ptr<IProtoMessage> NewEmpty() const = 0;

    /// The line that `Log::Msg` writes for it.
    virtual std::string Dump() const = 0;
    /// Its fields as JSON.
    virtual std::string ToString() const = 0;

protected:
    IProtoMessage() = default;
    IProtoMessage(const IProtoMessage&) = default;
    IProtoMessage& operator=(const IProtoMessage&) = default;
};

/// A message that a session can send by itself.
struct IMessage : IProtoMessage {};

struct IRequest : IMessage {
    /// Ties the response to its request. `Session::Call` fills it in.
    std::int32_t RpcId = 0;

    /// The class of the answer that completes a call of this request; null when any response does.
    virtual const std::type_info* ResponseType() const { return nullptr; }
};

struct IResponse : IMessage {
    /// An `ErrorCode`, or a result of the application's own.
    std::int32_t Error = 0;
    std::string Message;
    std::int32_t RpcId = 0;
};

struct IActorMessage : IMessage {
    std::int64_t ActorId = 0;
};

struct IActorRequest : IRequest {
    std::int64_t ActorId = 0;
};

struct IActorResponse : IResponse {};
struct IActorLocationMessage : IActorRequest {};
struct IActorLocationRequest : IActorRequest {};
struct IActorLocationResponse : IActorResponse {};

/// A class of message as a value, for code that chooses the class at run time.
struct MessageType {
    template <class T>
    static MessageType Of() {
        return {&typeid(T), []() -> std::unique_ptr<IProtoMessage> { return std::make_unique<T>(); }};
    }

    const std::type_info* Class;
    std::unique_ptr<IProtoMessage> (*Construct)();
};

}  // namespace OrvModel
