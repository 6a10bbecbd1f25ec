#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace OrvModel {

/// A view of an event's name together with its hash, which for a constant is worked out by the compiler.
class EventName {
public:
    template <std::convertible_to<std::string_view> Name>
    constexpr EventName(const Name& text) : text_(text), isConstant_(std::is_constant_evaluated()) {
        for (const char letter : text_) {
            hash_ = (hash_ ^ static_cast<unsigned char>(letter)) * kFnvPrime;
        }
    }

    constexpr std::string_view Text() const { return text_; }
    constexpr std::uint64_t Hash() const { return hash_; }
    /// Whether the name was made by the compiler. Its text then lies in static storage and never changes, so
    /// where it lies identifies it.
    constexpr bool IsConstant() const { return isConstant_; }

    constexpr bool operator==(const EventName& other) const { return text_ == other.text_; }

private:
    static constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325;
    static constexpr std::uint64_t kFnvPrime = 0x100000001b3;

    std::string_view text_;
    bool isConstant_;
    std::uint64_t hash_ = kFnvOffset;
};

}  // namespace OrvModel
