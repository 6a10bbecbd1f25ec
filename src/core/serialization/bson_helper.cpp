/*
 * Turns documents into BSON bytes and back, and reads values whose type is chosen at run time.
 * Bytes go through `Decode`, which checks the length before `Documents::Parse` looks at the
 * content; a stream is first collected into bytes and then takes the same path. The `DataType`
 * overloads stop after reading and leave `EndInit` to the caller.
 */
#include "core/serialization/bson_helper.h"

#include <istream>
#include <ostream>

#include <boost/endian/conversion.hpp>

#include "core/type_name.h"

namespace OrvModel::BsonHelper {
namespace {

/// A document starts with its own length, as a little-endian 32-bit number.
constexpr std::size_t kLengthSize = 4;

/// Byte by byte, so that a damaged length cannot make it reserve gigabytes.
void ReadUpTo(std::istream& stream, Bytes& bytes, std::size_t size) {
    // The size is a total that includes bytes read earlier: after the first 4, a length of 20
    // takes 16 more.
    for (char next = 0; bytes.size() < size; bytes.push_back(static_cast<std::uint8_t>(next))) {
        if (!stream.get(next)) {
            throw FormatError("The stream ends inside a BSON document.");
        }
    }
}

}  // namespace

namespace detail {

Document Identity(const Component& component) {
    // `typeid` on a reference gives the run-time class, so a component passed as its base is still
    // written under its own class.
    Document document{{"_t", TypeName(typeid(component))}};
    if (const auto* withId = dynamic_cast<const ComponentWithId*>(&component)) {
        document["_id"] = withId->Id;
    }
    return document;
}

Bytes Encode(const Document& document) {
    return Document::to_bson(document);
}

Document Decode(ByteView bytes) {
    // The size test has to come first, since the load reads four bytes.
    if (bytes.size() < kLengthSize || boost::endian::load_little_u32(bytes.data()) != bytes.size()) {
        throw FormatError("The BSON document is not as long as it says.");
    }
    return Documents::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                            Documents::Format::bson);
}

Document Decode(std::istream& stream) {
    Bytes bytes;
    ReadUpTo(stream, bytes, kLengthSize);
    // A stated length below 4 reads nothing more here; `Decode` then compares 4 bytes with, say, 2
    // and throws.
    ReadUpTo(stream, bytes, boost::endian::load_little_u32(bytes.data()));
    return Decode(bytes);
}

void Write(ByteView bytes, std::ostream& stream) {
    if (!stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes))) {
        throw std::ios_base::failure("The BSON document could not be written.");
    }
}

}  // namespace detail

std::any FromJson(const DataType& type, std::string_view str) {
    return type.Read(Documents::Parse(str, Documents::Format::json));
}

std::any FromBson(const DataType& type, ByteView bytes) {
    return type.Read(detail::Decode(bytes));
}

std::any FromBson(const DataType& type, ByteView bytes, std::size_t index, std::size_t count) {
    return FromBson(type, ByteHelper::Slice(bytes, index, count));
}

std::any FromStream(const DataType& type, std::istream& stream) {
    return type.Read(detail::Decode(stream));
}

}  // namespace OrvModel::BsonHelper
