#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/proto_message.h"
#include "net/messages/secret.h"

/// The proto3 encoding of one field, by the type of its member. A value at its default is not written.
///
/// `Read` is given the tag that was just read. It returns false, having read nothing, when the tag's wire
/// type does not suit the member, and throws `FormatError` for damaged input.
namespace OrvModel::FieldCodec {

inline std::size_t Size(int number, std::int64_t value);
inline std::size_t Size(int number, std::int32_t value);
std::size_t Size(int number, float value);
std::size_t Size(int number, const std::string& value);
std::size_t Size(int number, const Secret& value);
std::size_t Size(int number, const std::vector<float>& values);

void Write(CodedOutput& output, int number, std::int64_t value);
void Write(CodedOutput& output, int number, std::int32_t value);
void Write(CodedOutput& output, int number, float value);
void Write(CodedOutput& output, int number, const std::string& value);
void Write(CodedOutput& output, int number, const Secret& value);
void Write(CodedOutput& output, int number, const std::vector<float>& values);

// The same into a byte array with room for them; each returns the end of what it wrote.
inline std::uint8_t* Write(std::uint8_t* target, int number, std::int64_t value);
inline std::uint8_t* Write(std::uint8_t* target, int number, std::int32_t value);
std::uint8_t* Write(std::uint8_t* target, int number, float value);
std::uint8_t* Write(std::uint8_t* target, int number, const std::string& value);
std::uint8_t* Write(std::uint8_t* target, int number, const Secret& value);
std::uint8_t* Write(std::uint8_t* target, int number, const std::vector<float>& values);

bool Read(CodedInput& input, std::uint32_t tag, std::int64_t& value);
bool Read(CodedInput& input, std::uint32_t tag, std::int32_t& value);
bool Read(CodedInput& input, std::uint32_t tag, float& value);
bool Read(CodedInput& input, std::uint32_t tag, std::string& value);
bool Read(CodedInput& input, std::uint32_t tag, Secret& value);
bool Read(CodedInput& input, std::uint32_t tag, std::vector<float>& values);

/// The next tag, or 0 at the end of the message.
std::uint32_t ReadTag(CodedInput& input);
int FieldNumber(std::uint32_t tag);
void SkipLastField(CodedInput& input, std::uint32_t tag);

std::size_t NestedSize(int number, const IProtoMessage* message);
void WriteNested(CodedOutput& output, int number, const IProtoMessage* message);
std::uint8_t* WriteNested(std::uint8_t* target, int number, const IProtoMessage* message);
bool IsLengthDelimited(std::uint32_t tag);
void ReadNested(CodedInput& input, IProtoMessage& message);

template <class T>
std::size_t Size(int number, const Repeated<T>& messages) {
    std::size_t size = 0;
    for (const auto& message : messages) {
        size += NestedSize(number, message.get());
    }
    return size;
}

template <class T>
void Write(CodedOutput& output, int number, const Repeated<T>& messages) {
    for (const auto& message : messages) {
        WriteNested(output, number, message.get());
    }
}

template <class T>
std::uint8_t* Write(std::uint8_t* target, int number, const Repeated<T>& messages) {
    for (const auto& message : messages) {
        target = WriteNested(target, number, message.get());
    }
    return target;
}

template <class T>
bool Read(CodedInput& input, std::uint32_t tag, Repeated<T>& messages) {
    if (!IsLengthDelimited(tag)) {
        return false;
    }
    ReadNested(input, *messages.emplace_back(T::Parser.CreateTemplate()));
    return true;
}

// Integers are in nearly every message, and written here where the compiler sees them whole.

inline std::size_t VarintSize(std::uint64_t value) {
    std::size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

inline std::uint8_t* WriteVarint(std::uint8_t* target, std::uint64_t value) {
    while (value >= 0x80) {
        *target++ = static_cast<std::uint8_t>(value | 0x80);
        value >>= 7;
    }
    *target++ = static_cast<std::uint8_t>(value);
    return target;
}

/// The tag of a varint field: its number, shifted past the wire type 0.
inline std::uint64_t VarintTag(int number) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(number) << 3);
}

// A negative number goes out in ten bytes, sign-extended, as proto3 has it.
inline std::size_t Size(int number, std::int64_t value) {
    return value == 0 ? 0 : VarintSize(VarintTag(number)) + VarintSize(static_cast<std::uint64_t>(value));
}

inline std::size_t Size(int number, std::int32_t value) {
    return Size(number, std::int64_t{value});
}

inline std::uint8_t* Write(std::uint8_t* target, int number, std::int64_t value) {
    if (value == 0) {
        return target;
    }
    return WriteVarint(WriteVarint(target, VarintTag(number)), static_cast<std::uint64_t>(value));
}

inline std::uint8_t* Write(std::uint8_t* target, int number, std::int32_t value) {
    return Write(target, number, std::int64_t{value});
}

/// Back to the default. Texts and lists keep their memory for the next message.
template <class T>
void Reset(T& value) {
    if constexpr (requires { value.clear(); }) {
        value.clear();
    } else {
        value = 0;
    }
}

inline void Reset(Secret& value) {
    value.Reveal().clear();
}

template <class T>
void Reset(Repeated<T>& messages) {
    for (auto& message : messages) {
        MessagePool::Instance().Recycle(std::move(message));
    }
    messages.clear();
}

}  // namespace OrvModel::FieldCodec
