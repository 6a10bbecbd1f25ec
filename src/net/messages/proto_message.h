#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "net/messages/message.h"
#include "net/messages/message_pool.h"

namespace OrvModel {

/// One line of a message's list of fields. The member's type decides its protobuf type.
template <class Class, class Value>
struct MessageField {
    constexpr MessageField(int number, const char* name, Value Class::*pointer)
        : number(number), name(name), pointer(pointer) {}

    int number;
    const char* name;
    Value Class::*pointer;
};

/// A repeated field of nested messages. Decoding takes the elements from the `MessagePool` and returns them.
template <class T>
using Repeated = std::vector<std::unique_ptr<T>>;

/// The fields that have the same number in every message.
namespace CommonField {

template <class T>
inline constexpr MessageField RpcId{90, "RpcId", &T::RpcId};
inline constexpr MessageField Error{91, "Error", &IResponse::Error};
inline constexpr MessageField Message{92, "Message", &IResponse::Message};
template <class T>
inline constexpr MessageField ActorId{93, "ActorId", &T::ActorId};

}  // namespace CommonField

/// A request's own fields, followed by those of every request.
template <class... Own>
constexpr auto RequestFields(Own... own) {
    return std::tuple(own..., CommonField::RpcId<IRequest>);
}

template <class... Own>
constexpr auto ActorRequestFields(Own... own) {
    return std::tuple(own..., CommonField::RpcId<IRequest>, CommonField::ActorId<IActorRequest>);
}

template <class... Own>
constexpr auto ResponseFields(Own... own) {
    return std::tuple(own..., CommonField::RpcId<IResponse>, CommonField::Error, CommonField::Message);
}

/// The base of the message class `Self`, which is of the given `Kind`. `Self::Fields()` lists its fields in
/// ascending number, and that one list yields the encoding, the copy, the dump and the JSON text.
///
/// The definitions are in message_codec.h, which is heavy: instantiate them once, in a source file.
template <class Self, class Kind>
class ProtoMessage : public Kind {
public:
    static constexpr MessageParser<Self> Parser{};

    void MergeFrom(CodedInput& input) final;
    void WriteTo(CodedOutput& output) const final;
    std::size_t CalculateSize() const final;
    std::uint8_t* WriteToArray(std::uint8_t* target) const final;
    bool MergeIntegersFrom(const std::uint8_t* data, std::size_t size) final;
    std::shared_ptr<IProtoMessage> Clone() const final;
    std::shared_ptr<IProtoMessage> NewEmpty() const final;
    std::string Dump() const final;
    std::string ToString() const final;

private:
    Self& AsSelf() { return static_cast<Self&>(*this); }
    const Self& AsSelf() const { return static_cast<const Self&>(*this); }
};

}  // namespace OrvModel
