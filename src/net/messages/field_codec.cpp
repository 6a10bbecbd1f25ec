#include "net/messages/field_codec.h"

#include <bit>
#include <stdexcept>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "core/errors.h"

namespace OrvModel::FieldCodec {
namespace {

using Wire = google::protobuf::internal::WireFormatLite;

void Require(bool isSound, const char* otherwise) {
    if (!isSound) {
        throw FormatError(otherwise);
    }
}

void RequireRead(bool wasRead) {
    Require(wasRead, "The message is truncated or holds a malformed value.");
}

bool Is(std::uint32_t tag, Wire::WireType type) {
    return Wire::GetTagWireType(tag) == type;
}

std::size_t TagSize(int number) {
    return CodedOutput::VarintSize32(Wire::MakeTag(number, Wire::WIRETYPE_VARINT));
}

std::size_t DelimitedSize(int number, std::size_t length) {
    return TagSize(number) + CodedOutput::VarintSize64(length) + length;
}

void WriteDelimiter(CodedOutput& output, int number, std::size_t length) {
    output.WriteTag(Wire::MakeTag(number, Wire::WIRETYPE_LENGTH_DELIMITED));
    output.WriteVarint64(length);
}

// Tags and lengths are read as protoc's classes read them: in at most five bytes, a tag cut to 32 bits and
// a length below 2^31. The stream's own readers take up to ten bytes and would let damaged input through.
constexpr int kLongestTagOrLength = 5;

std::uint64_t ReadShortVarint(CodedInput& input) {
    const int start = input.CurrentPosition();
    std::uint64_t value = 0;
    RequireRead(input.ReadVarint64(&value) && input.CurrentPosition() - start <= kLongestTagOrLength);
    return value;
}

/// The next tag, whose field number is never 0, or 0 at the end of the input.
std::uint32_t ReadAnyTag(CodedInput& input) {
    if (input.ExpectAtEnd()) {
        return 0;
    }
    const auto tag = static_cast<std::uint32_t>(ReadShortVarint(input));
    Require(Wire::GetTagFieldNumber(tag) != 0, "The message has an invalid tag, or data after its end.");
    return tag;
}

/// A length is checked against what is left before anything is sized by it.
int ReadLength(CodedInput& input) {
    const std::uint64_t length = ReadShortVarint(input);
    RequireRead(length <= static_cast<std::uint64_t>(input.BytesUntilLimit()));
    return static_cast<int>(length);
}

void SkipField(CodedInput& input, std::uint32_t tag);

void SkipGroup(CodedInput& input, std::uint32_t startTag) {
    Require(input.IncrementRecursionDepth(), "The message is nested too deeply.");
    for (;;) {
        const std::uint32_t tag = ReadAnyTag(input);
        RequireRead(tag != 0);
        if (Is(tag, Wire::WIRETYPE_END_GROUP)) {
            Require(Wire::GetTagFieldNumber(tag) == Wire::GetTagFieldNumber(startTag),
                    "A group ends with the wrong tag.");
            break;
        }
        SkipField(input, tag);
    }
    input.DecrementRecursionDepth();
}

void SkipField(CodedInput& input, std::uint32_t tag) {
    switch (Wire::GetTagWireType(tag)) {
        case Wire::WIRETYPE_VARINT: {
            std::uint64_t ignored = 0;
            RequireRead(input.ReadVarint64(&ignored));
            return;
        }
        case Wire::WIRETYPE_FIXED64:
            RequireRead(input.Skip(8));
            return;
        case Wire::WIRETYPE_FIXED32:
            RequireRead(input.Skip(4));
            return;
        case Wire::WIRETYPE_LENGTH_DELIMITED:
            RequireRead(input.Skip(ReadLength(input)));
            return;
        case Wire::WIRETYPE_START_GROUP:
            SkipGroup(input, tag);
            return;
        default:
            throw FormatError(
                "The message has a field of an unknown wire type, or an end of group outside a group.");
    }
}

float ReadFloat(CodedInput& input) {
    std::uint32_t bits = 0;
    RequireRead(input.ReadLittleEndian32(&bits));
    return std::bit_cast<float>(bits);
}

/// Negative zero is not the default: it goes out, as protoc's own classes send it.
bool IsDefault(float value) {
    return std::bit_cast<std::uint32_t>(value) == 0;
}

const IProtoMessage& RequireElement(const IProtoMessage* message) {
    if (message == nullptr) {
        throw std::invalid_argument("A repeated field holds a null element.");
    }
    return *message;
}

}  // namespace

std::size_t Size(int number, float value) {
    return IsDefault(value) ? 0 : TagSize(number) + Wire::kFloatSize;
}

std::size_t Size(int number, const std::string& value) {
    return value.empty() ? 0 : DelimitedSize(number, value.size());
}

std::size_t Size(int number, const Secret& value) {
    return Size(number, value.Reveal());
}

std::size_t Size(int number, const std::vector<float>& values) {
    return values.empty() ? 0 : DelimitedSize(number, values.size() * Wire::kFloatSize);
}

std::size_t NestedSize(int number, const IProtoMessage* message) {
    return DelimitedSize(number, RequireElement(message).CalculateSize());
}

void Write(CodedOutput& output, int number, std::int64_t value) {
    if (value != 0) {
        Wire::WriteInt64(number, value, &output);
    }
}

void Write(CodedOutput& output, int number, std::int32_t value) {
    Write(output, number, std::int64_t{value});
}

void Write(CodedOutput& output, int number, float value) {
    if (!IsDefault(value)) {
        Wire::WriteFloat(number, value, &output);
    }
}

void Write(CodedOutput& output, int number, const std::string& value) {
    if (!value.empty()) {
        WriteDelimiter(output, number, value.size());
        output.WriteString(value);
    }
}

void Write(CodedOutput& output, int number, const Secret& value) {
    Write(output, number, value.Reveal());
}

void Write(CodedOutput& output, int number, const std::vector<float>& values) {
    if (!values.empty()) {
        WriteDelimiter(output, number, values.size() * Wire::kFloatSize);
        for (const float value : values) {
            Wire::WriteFloatNoTag(value, &output);
        }
    }
}

void WriteNested(CodedOutput& output, int number, const IProtoMessage* message) {
    WriteDelimiter(output, number, RequireElement(message).CalculateSize());
    message->WriteTo(output);
}

std::uint8_t* WriteDelimiter(std::uint8_t* target, int number, std::size_t length) {
    target = Wire::WriteTagToArray(number, Wire::WIRETYPE_LENGTH_DELIMITED, target);
    return CodedOutput::WriteVarint64ToArray(length, target);
}

std::uint8_t* Write(std::uint8_t* target, int number, float value) {
    return IsDefault(value) ? target : Wire::WriteFloatToArray(number, value, target);
}

std::uint8_t* Write(std::uint8_t* target, int number, const std::string& value) {
    if (value.empty()) {
        return target;
    }
    target = WriteDelimiter(target, number, value.size());
    return CodedOutput::WriteRawToArray(value.data(), static_cast<int>(value.size()), target);
}

std::uint8_t* Write(std::uint8_t* target, int number, const Secret& value) {
    return Write(target, number, value.Reveal());
}

std::uint8_t* Write(std::uint8_t* target, int number, const std::vector<float>& values) {
    if (values.empty()) {
        return target;
    }
    target = WriteDelimiter(target, number, values.size() * Wire::kFloatSize);
    for (const float value : values) {
        target = Wire::WriteFloatNoTagToArray(value, target);
    }
    return target;
}

std::uint8_t* WriteNested(std::uint8_t* target, int number, const IProtoMessage* message) {
    target = WriteDelimiter(target, number, RequireElement(message).CalculateSize());
    return message->WriteToArray(target);
}

bool Read(CodedInput& input, std::uint32_t tag, std::int64_t& value) {
    if (!Is(tag, Wire::WIRETYPE_VARINT)) {
        return false;
    }
    std::uint64_t bits = 0;
    RequireRead(input.ReadVarint64(&bits));
    value = static_cast<std::int64_t>(bits);
    return true;
}

bool Read(CodedInput& input, std::uint32_t tag, std::int32_t& value) {
    std::int64_t wide = value;
    const bool wasRead = Read(input, tag, wide);
    value = static_cast<std::int32_t>(wide);
    return wasRead;
}

bool Read(CodedInput& input, std::uint32_t tag, float& value) {
    if (!Is(tag, Wire::WIRETYPE_FIXED32)) {
        return false;
    }
    value = ReadFloat(input);
    return true;
}

bool Read(CodedInput& input, std::uint32_t tag, std::string& value) {
    if (!IsLengthDelimited(tag)) {
        return false;
    }
    RequireRead(input.ReadString(&value, ReadLength(input)));
    Require(google::protobuf::internal::IsStructurallyValidUTF8(value), "A text field is not valid UTF-8.");
    return true;
}

bool Read(CodedInput& input, std::uint32_t tag, Secret& value) {
    return Read(input, tag, value.Reveal());
}

bool Read(CodedInput& input, std::uint32_t tag, std::vector<float>& values) {
    if (Is(tag, Wire::WIRETYPE_FIXED32)) {
        values.push_back(ReadFloat(input));
        return true;
    }
    if (!IsLengthDelimited(tag)) {
        return false;
    }
    const CodedInput::Limit outer = input.PushLimit(ReadLength(input));
    while (input.BytesUntilLimit() > 0) {
        values.push_back(ReadFloat(input));
    }
    input.PopLimit(outer);
    return true;
}

void ReadNested(CodedInput& input, IProtoMessage& message) {
    const CodedInput::Limit outer = input.PushLimit(ReadLength(input));
    Require(input.IncrementRecursionDepth(), "The message is nested too deeply.");
    message.MergeFrom(input);
    input.DecrementRecursionDepth();
    input.PopLimit(outer);
}

std::uint32_t ReadTag(CodedInput& input) {
    return ReadAnyTag(input);
}

int FieldNumber(std::uint32_t tag) {
    return Wire::GetTagFieldNumber(tag);
}

bool IsLengthDelimited(std::uint32_t tag) {
    return Is(tag, Wire::WIRETYPE_LENGTH_DELIMITED);
}

void SkipLastField(CodedInput& input, std::uint32_t tag) {
    SkipField(input, tag);
}

}  // namespace OrvModel::FieldCodec
