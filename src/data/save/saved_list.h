#pragma once

#include <fmt/format.h>

#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "data/packed_text.h"
#include "data/save/save_store.h"
#include "data/save/unit_factory_state.h"
#include "engine/base/quote.h"

/// The text form of a `SavedMap`: "1_0_1|2_0_0", each record its key and then its value. A value is
/// a text, a number, or a struct of two numbers.
namespace OrvModel::SavedList {

inline constexpr char kFieldSeparator = '_';

template <class Value>
inline constexpr std::size_t kValueFields = std::is_aggregate_v<Value> ? 2 : 1;

/// Throws unless `map`, a list of `what`, has record `id`.
template <class Value>
void Require(const SavedMap<Value>& map, int id, std::string_view what) {
    if (!map.contains(id))
        throw std::out_of_range(fmt::format("the saved game has no {} {}", what, id));
}

template <class Value>
Value At(const SavedMap<Value>& map, int id, std::string_view what) {
    Require(map, id, what);
    return map.at(id);
}

template <class Value>
Value ParseValue(std::span<const std::string> fields) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return fields[0];
    } else if constexpr (std::is_same_v<Value, int>) {
        return PackedText::ParseInt(fields[0]);
    } else {
        Value value;
        auto& [first, second] = value;
        first = PackedText::ParseInt(fields[0]);
        second = static_cast<decltype(second)>(PackedText::ParseInt(fields[1]));
        return value;
    }
}

/// Refills `map` from `text`, the value of `key`. A failure leaves the records read before it.
template <class Value>
void Parse(const std::string& key, const std::string& text, SavedMap<Value>& map) {
    map.clear();
    SaveStore::Parse(key, [&] {
        for (const std::string& record : PackedText::Split(text)) {
            const std::vector<std::string> fields = PackedText::Split(record, kFieldSeparator);
            if (fields.size() <= kValueFields<Value>) {
                throw std::invalid_argument(fmt::format("record {} is too short", engine::Quote(record)));
            }
            const int id = PackedText::ParseInt(fields[0]);
            if (!map.emplace(id, ParseValue<Value>(std::span(fields).subspan(1))).second) {
                throw std::invalid_argument(fmt::format("record {} comes twice", id));
            }
        }
    });
}

template <class Value>
std::string Format(const SavedMap<Value>& map) {
    std::string text;
    const auto out = std::back_inserter(text);
    for (const auto& [id, value] : map) {
        if (!text.empty())
            text += PackedText::kEntrySeparator;
        if constexpr (kValueFields<Value> == 1) {
            fmt::format_to(out, "{}_{}", id, value);
        } else {
            const auto& [first, second] = value;
            fmt::format_to(out, "{}_{}_{}", id, first, static_cast<int>(second));
        }
    }
    return text;
}

/// Reads `key` into `text`, which is also the default, and from there into `map`.
template <class Value>
void Load(const std::string& key, std::string& text, SavedMap<Value>& map) {
    text = SaveStore::Read(key, text);
    Parse(key, text, map);
}

/// Writes `map` into `text` and under `key`.
template <class Value>
void Store(const std::string& key, std::string& text, const SavedMap<Value>& map) {
    text = Format(map);
    SaveStore::Write(key, text);
}

}  // namespace OrvModel::SavedList
