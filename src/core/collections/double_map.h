#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace OrvModel {

/// A one-to-one map that can be read in both directions. A null pointer is never a key or a value.
template <class K, class V>
class DoubleMap {
public:
    DoubleMap() = default;
    explicit DoubleMap(std::size_t capacity) : kv(capacity), vk(capacity) {}

    /// Does nothing when the key or the value is paired already.
    void Add(const K& key, const V& value) {
        if (IsNull(key) || IsNull(value) || ContainsKey(key) || ContainsValue(value)) {
            return;
        }
        kv.emplace(key, value);
        vk.emplace(value, key);
    }

    /// The default value when the key is not there.
    V GetValueByKey(const K& key) const { return ContainsKey(key) ? kv.at(key) : V(); }
    K GetKeyByValue(const V& value) const { return ContainsValue(value) ? vk.at(value) : K(); }

    void RemoveByKey(const K& key) {
        if (const auto pair = kv.extract(key)) {
            vk.erase(pair.mapped());
        }
    }

    void RemoveByValue(const V& value) {
        if (const auto pair = vk.extract(value)) {
            kv.erase(pair.mapped());
        }
    }

    bool ContainsKey(const K& key) const { return kv.contains(key); }
    bool ContainsValue(const V& value) const { return vk.contains(value); }
    /// Whether both are there, paired with each other or not.
    bool Contains(const K& key, const V& value) const { return ContainsKey(key) && ContainsValue(value); }

    std::vector<K> Keys() const { return KeysOf(kv); }
    std::vector<V> Values() const { return KeysOf(vk); }

    /// Walks a copy, so the action may change the map.
    void ForEach(const std::function<void(const K&, const V&)>& action) const {
        if (!action) {
            return;
        }
        for (const auto& [key, value] : std::vector<std::pair<K, V>>(kv.begin(), kv.end())) {
            action(key, value);
        }
    }

    void Clear() {
        kv.clear();
        vk.clear();
    }

private:
    template <class T>
    static bool IsNull(const T& item) {
        if constexpr (!std::is_convertible_v<T, std::string_view> && requires { item == nullptr; }) {
            return item == nullptr;
        } else {
            return false;
        }
    }

    template <class Map>
    static std::vector<typename Map::key_type> KeysOf(const Map& map) {
        std::vector<typename Map::key_type> keys;
        keys.reserve(map.size());
        for (const auto& pair : map) {
            keys.push_back(pair.first);
        }
        return keys;
    }

    std::unordered_map<K, V> kv;
    std::unordered_map<V, K> vk;
};

}  // namespace OrvModel
