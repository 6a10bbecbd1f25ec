#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace engine {

class Assets;

/// Typed access to one JSON object of an asset file, for as long as the file is being read. `Read` leaves the
/// value as it is when the key is absent, and returns whether it was there. Every fault is a `DataError` that
/// names the file, the node and the key; a key that nobody asked for is such a fault.
class Properties {
public:
    /// `assets` resolves paths; it may be null where there are none.
    Properties(const nlohmann::json& object, std::string place, Assets* assets);

    bool Read(std::string_view key, bool& value) const;
    bool Read(std::string_view key, int& value) const;
    bool Read(std::string_view key, float& value) const;
    bool Read(std::string_view key, std::string& value) const;
    /// One number stands for both.
    bool Read(std::string_view key, Vec2& value) const;
    /// One number stands for all three; two leave z as it is.
    bool Read(std::string_view key, Vec3& value) const;
    bool Read(std::string_view key, Color& value) const;
    bool Read(std::string_view key, std::vector<float>& values) const;
    /// One text stands for a list of one.
    bool Read(std::string_view key, std::vector<std::string>& values) const;

    /// An asset, given by its path.
    template <class T>
    bool Read(std::string_view key, std::shared_ptr<T>& value) const {
        const std::shared_ptr<Asset> asset = ReadAsset(key);
        if (asset && !(value = std::dynamic_pointer_cast<T>(asset))) {
            Fail(key, "names an asset of the wrong kind");
        }
        return asset != nullptr;
    }

    /// One of several values, given by its name.
    template <class T>
    bool ReadChoice(
        std::string_view key, T& value,
        std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) const {
        std::string name;
        if (!Read(key, name)) {
            return false;
        }
        for (const auto& [choiceName, choice] : choices) {
            if (choiceName == name) {
                value = choice;
                return true;
            }
        }
        Fail(key, "cannot be '" + name + "'");
    }

    /// A key that must be there.
    template <class T>
    T Require(std::string_view key) const {
        T value{};
        if (!Read(key, value)) {
            Fail(key, "is missing");
        }
        return value;
    }

    using Reader = std::function<void(const Properties&)>;
    /// A nested object.
    bool ReadObject(std::string_view key, const Reader& reader) const;
    /// A list of objects. Where `shortKey` is given, a bare text in the list stands for `{shortKey: text}`.
    bool ReadList(std::string_view key, const Reader& reader, std::string_view shortKey = {}) const;
    /// An object whose members are all objects.
    bool ReadMembers(std::string_view key,
                     const std::function<void(const std::string& name, const Properties&)>& reader) const;

    std::vector<std::string> Keys() const;
    bool IsText(std::string_view key) const;
    /// For shapes that the above do not cover; null when absent.
    const nlohmann::json* Raw(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view key, std::string_view complaint) const;
    void RejectUnreadKeys() const;

private:
    std::shared_ptr<Asset> ReadAsset(std::string_view key) const;
    void ReadNested(const nlohmann::json& object, std::string_view label, const Reader& reader) const;

    const nlohmann::json& object_;
    std::string place_;
    Assets* assets_;
    mutable std::vector<std::string> readKeys_;
};

/// Parses an asset file; a `DataError` names `file`.
nlohmann::json ParseJson(std::string_view text, std::string_view file);

}  // namespace engine
