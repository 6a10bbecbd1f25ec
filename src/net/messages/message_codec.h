#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/async/block_pool.h"
#include "core/helpers/string_helper.h"
#include "core/serialization/json_helper.h"
#include "net/messages/field_codec.h"
#include "net/messages/proto_message.h"

/// The definitions of `ProtoMessage`. Heavy: include it in the source file that instantiates a set of
/// messages.
namespace OrvModel {
namespace detail {

template <class Message, class Visitor, std::size_t... Index>
[[gnu::always_inline]] inline void ForEachMessageFieldAt(Visitor& visit, std::index_sequence<Index...>) {
    [[maybe_unused]] static constexpr auto kFields = Message::Fields();
    (visit(std::get<Index>(kFields)), ...);
}

/// Visits the fields in their order. Always inlined, so that each field's number and member are constants
/// where the visitor uses them: a body of a few bytes costs little more than writing them.
template <class Message, class Visitor>
[[gnu::always_inline]] inline void ForEachMessageField(Visitor&& visit) {
    ForEachMessageFieldAt<Message>(
        visit,
        std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(Message::Fields())>>>());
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

namespace detail {

/// A varint of at most `longest` bytes before `end`; false when there is none.
inline bool ReadShortVarint(const std::uint8_t*& cursor, const std::uint8_t* end, int longest,
                            std::uint64_t& value) {
    value = 0;
    for (int shift = 0, index = 0; index < longest; ++index, shift += 7) {
        if (cursor == end) {
            return false;
        }
        const std::uint8_t byte = *cursor++;
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            return true;
        }
    }
    return false;
}

template <class T>
inline constexpr bool kIsVarintInteger = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>;

}  // namespace detail

template <class Self, class Kind>
bool ProtoMessage<Self, Kind>::MergeIntegersFrom(const std::uint8_t* data, std::size_t size) {
    // Tags of two bytes cover field numbers up to 2047; values of nine bytes every non-negative one. The
    // longer forms, negative numbers among them, go the general way.
    constexpr int kLongestTag = 2;
    constexpr int kLongestValue = 9;
    constexpr std::uint64_t kVarintWireType = 0;
    Self& self = AsSelf();
    detail::ForEachMessageField<Self>([&](auto field) { FieldCodec::Reset(self.*field.pointer); });
    const std::uint8_t* cursor = data;
    const std::uint8_t* const end = data + size;
    while (cursor != end) {
        std::uint64_t tag = 0;
        std::uint64_t value = 0;
        if (!detail::ReadShortVarint(cursor, end, kLongestTag, tag) || (tag & 7) != kVarintWireType ||
            !detail::ReadShortVarint(cursor, end, kLongestValue, value)) {
            return false;
        }
        const auto number = static_cast<int>(tag >> 3);
        bool isKnown = false;
        detail::ForEachMessageField<Self>([&](auto field) {
            using Value = std::remove_cvref_t<decltype(self.*field.pointer)>;
            if constexpr (detail::kIsVarintInteger<Value>) {
                if (field.number == number) {
                    self.*field.pointer = static_cast<Value>(value);
                    isKnown = true;
                }
            }
        });
        if (!isKnown) {
            return false;
        }
    }
    return true;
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
    // From the pool of small blocks: a remote call's answer is a copy, made and dropped for every call.
    auto copy = std::allocate_shared<Self>(detail::PoolAllocator<Self>());
    detail::CopyMessage(AsSelf(), *copy);
    return copy;
}

template <class Self, class Kind>
std::shared_ptr<IProtoMessage> ProtoMessage<Self, Kind>::NewEmpty() const {
    return std::allocate_shared<Self>(detail::PoolAllocator<Self>());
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
