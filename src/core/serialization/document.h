/*
 * Converts between C++ values and document trees by recursion on the static type. `Write` and
 * `Read` each choose a branch at compile time, and the two have to stay matched, or one refuses
 * what the other wrote. Described types go field by field and collections element by element.
 * `Read` fills an existing value in place and throws `FormatError` on a mismatch, which may leave
 * the value partly filled; `ReadNew` starts from a fresh one.
 */
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/errors.h"
#include "core/serialization/fields.h"

/// Between described types and the document tree that JSON and BSON share. Heavy: include it in source files.
namespace OrvModel::Documents {

using Document = nlohmann::ordered_json;
using Format = Document::input_format_t;

/// Nothing real is nested deeper, and deeper input could exhaust the stack.
inline constexpr int kMaxDepth = 100;

/// Throws `FormatError` for damaged input.
Document Parse(std::string_view input, Format format);

/// On one line when the indent is negative.
std::string Print(const Document& document, int indent = -1);

// `[[noreturn]]` lets `ReadInteger` end in this call without returning a value.
[[noreturn]] void ThrowMismatch(const Document& found, std::string_view expected);

template <class T>
Document Write(const T& value) {
    if constexpr (Described<T>) {
        Document fields = Document::object();
        ForEachField(value, [&](const char* name, const auto& field) { fields[name] = Write(field); });
        return fields;
    } else if constexpr (std::is_same_v<T, Document>) {
        return value;
    } else if constexpr (Nullable<T>) {
        return value ? Write(*value) : Document();
    } else if constexpr (MapLike<T>) {
        Document entries = Document::object();
        for (const auto& [key, element] : value) {
            if constexpr (TextLike<typename T::key_type>) {
                entries[key] = Write(element);
            } else {
                // Keys in a document are texts, so other keys are printed as JSON: the `int` key
                // 1000 becomes "1000", which `ReadMap` parses back.
                entries[Print(Write(key))] = Write(element);
            }
        }
        return entries;
    } else if constexpr (ListLike<T>) {
        Document elements = Document::array();
        for (const auto& element : value) {
            elements.push_back(Write(element));
        }
        return elements;
    } else {
        // An enum lands here, and nlohmann stores it as its number by default, the form that
        // `Read` expects.
        return Document(value);
    }
}

template <class T>
void Read(const Document& document, T& value);

/// Keys without a field are ignored; fields without a key keep their values.
template <Described T>
void ReadFields(const Document& document, T& object) {
    if (!document.is_object()) {
        ThrowMismatch(document, "an object");
    }
    ForEachField(object, [&](const char* name, auto& field) {
        const auto found = document.find(name);
        try {
            if (found != document.end()) {
                Read(*found, field);
            }
        } catch (const FormatError& error) {
            // Each level puts its field's name in front, so the message shows the path, as in
            // "outer: inner: expected a text, found 12".
            throw FormatError(std::string(name) + ": " + error.what());
        }
    });
}

template <std::integral T>
T ReadInteger(const Document& document) {
    // Unsigned is tested first because `is_number_integer` holds for it too, and a value above the
    // signed 64-bit maximum would turn negative there. For a `std::uint8_t`, 300 fails the range
    // test; 3.0 is refused because it is stored as a floating-point number.
    if (document.is_number_unsigned()
            ? std::in_range<T>(document.get<std::uint64_t>())
            : document.is_number_integer() && std::in_range<T>(document.get<std::int64_t>())) {
        return document.get<T>();
    }
    ThrowMismatch(document, "a whole number in the field's range");
}

template <MapLike T>
void ReadMap(const Document& document, T& map) {
    if (!document.is_object()) {
        ThrowMismatch(document, "an object");
    }
    for (auto entry = document.begin(); entry != document.end(); ++entry) {
        typename T::key_type key{};
        if constexpr (TextLike<typename T::key_type>) {
            key = entry.key();
        } else {
            Read(Parse(entry.key(), Format::json), key);
        }
        Read(entry.value(), map[key]);
    }
}

template <ListLike T>
void ReadList(const Document& document, T& list) {
    if (!document.is_array()) {
        ThrowMismatch(document, "a list");
    }
    for (const Document& element : document) {
        typename T::value_type value{};
        Read(element, value);
        // Inserting at the end keeps a sequence's order and also suits a set, where the position
        // is only a hint.
        list.insert(list.end(), std::move(value));
    }
}

/// A null is read as an absent value, an empty text or an empty collection.
template <class T>
void Read(const Document& document, T& value) {
    if constexpr (Described<T>) {
        ReadFields(document, value);
    } else if constexpr (std::is_same_v<T, Document>) {
        value = document;
    } else if constexpr (std::is_same_v<T, bool>) {
        // This branch has to precede the integral one: `bool` is integral too, and `std::in_range`
        // does not accept it.
        if (!document.is_boolean()) {
            ThrowMismatch(document, "true or false");
        }
        value = document.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        // Only the range of the underlying type is checked, so a number that no enumerator has is
        // accepted.
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(document));
    } else if constexpr (std::integral<T>) {
        value = ReadInteger<T>(document);
    } else if constexpr (std::floating_point<T>) {
        // Whole numbers are accepted too. Comparing as `double` catches what a `float` cannot
        // hold, such as 1e39.
        if (!document.is_number() || std::abs(document.get<double>()) > std::numeric_limits<T>::max()) {
            ThrowMismatch(document, "a number in the field's range");
        }
        value = document.get<T>();
    } else {
        // Old contents go first, so a list is replaced and not extended, and a null leaves the
        // value empty.
        value = T();
        if (document.is_null()) {
            return;
        }
        if constexpr (TextLike<T>) {
            if (!document.is_string()) {
                ThrowMismatch(document, "a text");
            }
            value = document.get<std::string>();
        } else if constexpr (MapLike<T>) {
            ReadMap(document, value);
        } else if constexpr (ListLike<T>) {
            ReadList(document, value);
        } else if constexpr (requires { value.emplace(); }) {
            // A `std::optional` makes its value here. Standard maps and sets also offer an
            // `emplace` without arguments, so this test has to follow those for collections.
            Read(document, value.emplace());
        } else {
            // A smart pointer gets a new object of exactly its element type, whatever class the
            // document names.
            value = std::make_unique<typename T::element_type>();
            Read(document, *value);
        }
    }
}

/// A new T filled from the document.
template <class T>
T ReadNew(const Document& document) {
    // With the braces a plain aggregate starts zeroed, so fields that the document lacks are not
    // left indeterminate.
    T value{};
    Read(document, value);
    return value;
}

}  // namespace OrvModel::Documents
