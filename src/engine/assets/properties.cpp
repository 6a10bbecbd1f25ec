/*
 * Turns JSON values into typed ones and reports faults with the place where they occur. The typed
 * reads all reach the JSON through `Raw`, which records each key that it finds. Nested objects get
 * a reader of their own with a longer place, and once the callback returns, any key it did not
 * record is an error. For the outermost object the caller has to make that last check with
 * `RejectUnreadKeys`.
 */
#include "engine/assets/properties.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Far deeper than any real file, and far shallower than the stack.
constexpr int kDeepestNesting = 128;

bool IsBool(const Json& value) {
    return value.is_boolean();
}

// Compared as a double because a JSON integer may have 64 bits. 2147483647 passes, while
// 2147483648 and -2147483648 do not. Neither does 2.0, which the parser stores as a floating-point
// number.
bool IsInt(const Json& value) {
    return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
}

// Whole numbers pass too. The limit refuses values such as 1e39, which a float cannot hold.
bool IsFloat(const Json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

bool IsString(const Json& value) {
    return value.is_string();
}

// `value` is written only after the check, so it is unchanged on failure. A JSON null counts as
// present and fails the check.
template <class T>
bool ReadOne(const Properties& properties, std::string_view key, T& value, bool (*fits)(const Json&),
             std::string_view complaint) {
    const Json* json = properties.Raw(key);
    if (json == nullptr) {
        return false;
    }
    if (!fits(*json)) {
        properties.Fail(key, complaint);
    }
    json->get_to(value);
    return true;
}

/// A list, or one value that stands for a list of one.
template <class T>
bool ReadSeveral(const Properties& properties, std::string_view key, std::vector<T>& values,
                 bool (*fits)(const Json&), std::string_view complaint) {
    const Json* json = properties.Raw(key);
    if (json == nullptr) {
        return false;
    }
    const Json list = json->is_array() ? *json : Json::array({*json});
    // An empty list passes, and leaves `values` empty.
    if (!std::all_of(list.begin(), list.end(), fits)) {
        properties.Fail(key, complaint);
    }
    list.get_to(values);
    return true;
}

// Reads through the list overload, so a bare number and a list of one are the same here. For a
// `Vec3` holding (0, 0, 5), `3` gives (3, 3, 3) and `[1, 2]` gives (1, 2, 5).
template <class Vector>
bool ReadVector(const Properties& properties, std::string_view key, Vector& value) {
    std::vector<float> numbers;
    if (!properties.Read(key, numbers)) {
        return false;
    }
    if (numbers.empty() || std::ssize(numbers) > Vector::length()) {
        properties.Fail(key, fmt::format("must hold 1 to {} numbers", Vector::length()));
    }
    if (numbers.size() == 1) {
        numbers.resize(Vector::length(), numbers[0]);
    }
    for (int axis = 0; axis < std::ssize(numbers); ++axis) {
        value[axis] = numbers[static_cast<std::size_t>(axis)];
    }
    return true;
}

}  // namespace

// Keeps a reference to `object`, which must outlive this reader.
Properties::Properties(const Json& object, std::string place, Assets* assets)
    : object_(object), place_(std::move(place)), assets_(assets) {
    if (!object.is_object()) {
        throw DataError(place_ + ": must be an object");
    }
}

bool Properties::Read(std::string_view key, bool& value) const {
    return ReadOne(*this, key, value, IsBool, "must be true or false");
}

bool Properties::Read(std::string_view key, int& value) const {
    return ReadOne(*this, key, value, IsInt, "must be a whole number");
}

bool Properties::Read(std::string_view key, float& value) const {
    return ReadOne(*this, key, value, IsFloat, "must be a number");
}

bool Properties::Read(std::string_view key, std::string& value) const {
    return ReadOne(*this, key, value, IsString, "must be a text");
}

bool Properties::Read(std::string_view key, Vec2& value) const {
    return ReadVector(*this, key, value);
}

bool Properties::Read(std::string_view key, Vec3& value) const {
    return ReadVector(*this, key, value);
}

bool Properties::Read(std::string_view key, Color& value) const {
    constexpr std::size_t kLengthWithoutAlpha = std::string_view("#RRGGBB").size();
    constexpr std::size_t kLengthWithAlpha = std::string_view("#RRGGBBAA").size();

    std::string text;
    if (!Read(key, text)) {
        return false;
    }
    // Opaque unless stated, so the parsing below has a single form to handle.
    if (text.size() == kLengthWithoutAlpha) {
        text += "FF";
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so that an empty text is never indexed. Comparing the end
    // pointer refuses a text with a stray character in it, such as `#12G456`, where parsing stops
    // early.
    if (text.size() != kLengthWithAlpha || text[0] != '#' ||
        std::from_chars(&text[1], end, bits, 16).ptr != end) {
        Fail(key, "must be a colour, #RRGGBB or #RRGGBBAA");
    }
    // `#FF8000` has become FF8000FF by now, which gives red 255/255 = 1, green 128/255 or about
    // 0.5, blue 0 and alpha 1.
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 0xFF; };
    value = {channel(24), channel(16), channel(8), channel(0)};
    return true;
}

bool Properties::Read(std::string_view key, std::vector<float>& values) const {
    return ReadSeveral(*this, key, values, IsFloat, "must hold numbers");
}

bool Properties::Read(std::string_view key, std::vector<std::string>& values) const {
    return ReadSeveral(*this, key, values, IsString, "must hold texts");
}

// Returns null only when the key is absent. A path that cannot be resolved fails, as does any path
// when there is no `Assets` to ask.
std::shared_ptr<Asset> Properties::ReadAsset(std::string_view key) const {
    std::string path;
    if (!Read(key, path)) {
        return nullptr;
    }
    std::shared_ptr<Asset> asset = assets_ != nullptr ? assets_->Load(path) : nullptr;
    if (!asset) {
        Fail(key, fmt::format("names '{}', which does not exist", path));
    }
    return asset;
}

bool Properties::ReadObject(std::string_view key, const Reader& reader) const {
    const Json* object = Raw(key);
    if (object != nullptr) {
        // A value that is not an object is refused by the constructor of the nested reader.
        ReadNested(*object, key, reader);
    }
    return object != nullptr;
}

bool Properties::ReadList(std::string_view key, const Reader& reader, std::string_view shortKey) const {
    const Json* list = Raw(key);
    if (list == nullptr) {
        return false;
    }
    if (!list->is_array()) {
        Fail(key, "must be a list");
    }
    for (std::size_t index = 0; index < list->size(); ++index) {
        const Json& item = (*list)[index];
        const std::string label = fmt::format("{}[{}]", key, index);
        if (item.is_string() && !shortKey.empty()) {
            // The temporary object lives until the call returns, which is as long as the nested
            // reader refers to it. With the short key `sprite`, the text `a` is read as
            // `{"sprite": "a"}`.
            ReadNested(Json::object({{std::string(shortKey), item}}), label, reader);
        } else {
            ReadNested(item, label, reader);
        }
    }
    return true;
}

// Going through `ReadObject` marks each member as read, so the check that follows the outer
// callback accepts them all.
bool Properties::ReadMembers(std::string_view key,
                             const std::function<void(const std::string&, const Properties&)>& reader) const {
    return ReadObject(key, [&](const Properties& members) {
        for (const std::string& name : members.Keys()) {
            members.ReadObject(name, [&](const Properties& member) { reader(name, member); });
        }
    });
}

// The nested reader is a local, so the callback must not keep a reference to it. The check comes
// last because only then is it known which keys were asked for.
void Properties::ReadNested(const Json& object, std::string_view label, const Reader& reader) const {
    const Properties nested(object, fmt::format("{}, {}", place_, label), assets_);
    reader(nested);
    nested.RejectUnreadKeys();
}

// Leaves out `note`, which may therefore stand in any object with any value and is never reported
// as unknown. The keys come sorted by name, not in file order.
std::vector<std::string> Properties::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : object_.items()) {
        if (member.key() != "note") {
            keys.push_back(member.key());
        }
    }
    return keys;
}

// Does not mark the key as read, so one of the reads still has to follow.
bool Properties::IsText(std::string_view key) const {
    const auto found = object_.find(key);
    return found != object_.end() && found->is_string();
}

const Json* Properties::Raw(std::string_view key) const {
    const auto found = object_.find(key);
    if (found == object_.end()) {
        return nullptr;
    }
    // Recorded whatever the type of the value, so a caller that takes the raw JSON must check its
    // shape itself.
    readKeys_.emplace_back(key);
    return &*found;
}

void Properties::Fail(std::string_view key, std::string_view complaint) const {
    throw DataError(fmt::format("{}: '{}' {}", place_, key, complaint));
}

void Properties::RejectUnreadKeys() const {
    for (const std::string& key : Keys()) {
        if (std::ranges::find(readKeys_, key) == readKeys_.end()) {
            Fail(key, "is not known here");
        }
    }
}

Json ParseJson(std::string_view text, std::string_view file) {
    const auto limitNesting = [file](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) {
            // Thrown from within the parser, so the rest of a too deep file is never built.
            throw DataError(fmt::format("{}: nested too deeply", file));
        }
        return true;
    };
    try {
        return Json::parse(text, limitNesting);
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace engine
