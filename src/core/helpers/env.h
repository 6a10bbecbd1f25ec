#pragma once

#include <any>
#include <map>
#include <typeinfo>
#include <utility>

namespace OrvModel {

enum class EnvKey { ChannelError = 0 };

/// A small bag of values of any type. Empty, it holds no memory.
class Env {
public:
    /// Throws `std::out_of_range` for an absent key.
    const std::any& operator[](EnvKey key) const { return values.at(key); }

    /// Both replace an earlier value.
    void Set(EnvKey key, std::any obj) { values.insert_or_assign(key, std::move(obj)); }
    void Add(EnvKey key, std::any value) { Set(key, std::move(value)); }

    /// The default for an absent or empty value. Throws `InvalidCastError` for one of another type.
    template <class T>
    T Get(EnvKey key) const {
        if (!ContainKey(key) || !values.at(key).has_value()) {
            return T();
        }
        try {
            return std::any_cast<T>(values.at(key));
        } catch (const std::bad_any_cast&) {
            RethrowAsInvalidCast(values.at(key).type(), typeid(T));
        }
    }

    bool ContainKey(EnvKey key) const { return values.contains(key); }
    void Remove(EnvKey key) { values.erase(key); }

    /// The pairs, for a range-based `for`.
    const std::map<EnvKey, std::any>& GetEnumerator() const { return values; }

private:
    [[noreturn]] static void RethrowAsInvalidCast(const std::type_info& from, const std::type_info& to);

    std::map<EnvKey, std::any> values;
};

}  // namespace OrvModel
