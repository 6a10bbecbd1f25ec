#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "core/helpers/string_helper.h"
#include "core/serialization/json_helper.h"
#include "net/messages/field_codec.h"
#include "net/messages/proto_message.h"

/// The definitions of `ProtoMessage`. Heavy: include it in the source file that instantiates a set of
/// messages.
namespace OrvModel {
namespace detail {

template <class Message, class Visitor>
void ForEachMessageField(Visitor&& visit) {
    std::apply([&](auto... fields) { (visit(fields), ...); }, Message::Fields());
}

template <class Message>
void CopyMessage(const Message& from, Message& to);

template <class T>
void CopyField(const T& from, T& to) {
    to = from;
}

template <class T>
void CopyField(const Repeated<T>& from, Repeated<T>& to) {
    for (const auto& element : from) {
        to.push_back(element ? std::make_unique<T>() : nullptr);
        if (element) {
            CopyMessage(*element, *to.back());
        }
    }
}

template <class Message>
void CopyMessage(const Message& from, Message& to) {
    ForEachMessageField<Message>([&](auto field) { CopyField(from.*field.pointer, to.*field.pointer); });
}

}  // namespace detail

template <class Self, class Kind>
void ProtoMessage<Self, Kind>::MergeFrom(CodedInput& input) {
    Self& self = AsSelf();
    detail::ForEachMessageField<Self>([&](auto field) { FieldCodec::Reset(self.*field.pointer); });
    while (const std::uint32_t tag = FieldCodec::ReadTag(input)) {
        const int number = FieldCodec::FieldNumber(tag);
        bool isKnown = false;
        detail::ForEachMessageField<Self>([&](auto field) {
            if (field.number == number) {
                isKnown = FieldCodec::Read(input, tag, self.*field.pointer);
            }
        });
        if (!isKnown) {
            FieldCodec::SkipLastField(input, tag);
        }
    }
}

template <class Self, class Kind>
void ProtoMessage<Self, Kind>::WriteTo(CodedOutput& output) const {
    detail::ForEachMessageField<Self>(
        [&](auto field) { FieldCodec::Write(output, field.number, AsSelf().*field.pointer); });
}

template <class Self, class Kind>
std::uint8_t* ProtoMessage<Self, Kind>::WriteToArray(std::uint8_t* target) const {
    detail::ForEachMessageField<Self>(
        [&](auto field) { target = FieldCodec::Write(target, field.number, AsSelf().*field.pointer); });
    return target;
}

template <class Self, class Kind>
std::size_t ProtoMessage<Self, Kind>::CalculateSize() const {
    std::size_t size = 0;
    detail::ForEachMessageField<Self>(
        [&](auto field) { size += FieldCodec::Size(field.number, AsSelf().*field.pointer); });
    return size;
}

template <class Self, class Kind>
std::shared_ptr<IProtoMessage> ProtoMessage<Self, Kind>::Clone() const {
    auto copy = std::make_shared<Self>();
    detail::CopyMessage(AsSelf(), *copy);
    return copy;
}

template <class Self, class Kind>
std::string ProtoMessage<Self, Kind>::Dump() const {
    return StringHelper::MessageToStr(AsSelf());
}

template <class Self, class Kind>
std::string ProtoMessage<Self, Kind>::ToString() const {
    return JsonHelper::ToJson(AsSelf());
}

}  // namespace OrvModel
