#pragma once

#include <any>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/components/component.h"
#include "core/helpers/byte_helper.h"
#include "core/serialization/data_type.h"

/// BSON, and its JSON form, for described types (see fields.h). Damaged input throws `FormatError`.
///
/// The class mappings are made by the compiler from the descriptions. A component's document starts with its
/// class ("_t") and identity ("_id"); a component cannot be copied, so it is read as a `shared_ptr`.
namespace OrvModel::BsonHelper {

struct JsonWriterSettings {
    /// Spaces for each level; negative for a single line.
    int Indent = -1;
};

namespace detail {

using Documents::Document;

Document Identity(const Component& component);
Bytes Encode(const Document& document);
Document Decode(ByteView bytes);
/// Takes exactly one document from the stream.
Document Decode(std::istream& stream);
void Write(ByteView bytes, std::ostream& stream);

template <class T>
Document ToDocument(const T& obj) {
    if constexpr (Nullable<T>) {
        return obj ? ToDocument(*obj) : Document();
    } else if constexpr (std::derived_from<T, Component>) {
        Document document = Identity(obj);
        if constexpr (Described<T>) {
            document.update(Documents::Write(obj));
        }
        return document;
    } else {
        return Documents::Write(obj);
    }
}

template <class T>
T FromDocument(const Document& document) {
    T value = Documents::ReadNew<T>(document);
    if constexpr (std::convertible_to<T, std::shared_ptr<ComponentWithId>>) {
        if (const auto id = document.find("_id"); id != document.end()) {
            Documents::Read(*id, value->Id);
        }
    }
    return value;
}

}  // namespace detail

template <class T>
std::string ToJson(const T& obj, JsonWriterSettings settings = {}) {
    return Documents::Print(detail::ToDocument(obj), settings.Indent);
}

template <class T>
T FromJson(std::string_view str) {
    return detail::FromDocument<T>(Documents::Parse(str, Documents::Format::json));
}
std::any FromJson(const DataType& type, std::string_view str);

template <class T>
Bytes ToBson(const T& obj) {
    return detail::Encode(detail::ToDocument(obj));
}

template <class T>
void ToBson(const T& obj, std::ostream& stream) {
    detail::Write(ToBson(obj), stream);
}

template <class T>
T FromBson(ByteView bytes) {
    return detail::FromDocument<T>(detail::Decode(bytes));
}

template <class T>
T FromBson(ByteView bytes, std::size_t index, std::size_t count) {
    return FromBson<T>(ByteHelper::Slice(bytes, index, count));
}

std::any FromBson(const DataType& type, ByteView bytes);
std::any FromBson(const DataType& type, ByteView bytes, std::size_t index, std::size_t count);
std::any FromStream(const DataType& type, std::istream& stream);

/// A new object of the instance's type; the instance itself is not filled.
template <class T>
T FromBson(const T& /*instance*/, ByteView bytes, std::size_t index, std::size_t count) {
    return FromBson<T>(bytes, index, count);
}

template <class T>
T FromBson(const T& /*instance*/, std::istream& stream) {
    return detail::FromDocument<T>(detail::Decode(stream));
}

template <class T>
T Clone(const T& t) {
    return FromBson<T>(ToBson(t));
}

/// Has nothing to do: every serializer is compiled ahead of time.
inline void AvoidAOT() {}

}  // namespace OrvModel::BsonHelper
