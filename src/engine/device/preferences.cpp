/*
 * Keeps the values in memory and hands them to the database in batches. `Set` puts a value both
 * where the getters look and among the unsaved changes, which `Save` clears once the file has
 * taken them. After a failed write, `KeepSaving` calls `Save` again about once a second until one
 * works. The getters share `Find` and convert its result with the visitor for the type asked for.
 */
#include "engine/device/preferences.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/decimal.h"
#include "engine/base/log.h"
#include "engine/device/preference_file.h"

namespace engine {
namespace {

constexpr double kSecondsBetweenRetries = 1;
/// A whole number as its integer text, so that 2.0 reads as "2".
std::string NumberText(float number) {
    constexpr float kBeyondWholeTexts = 9.2e18F;
    // The bound lies just under 2^63 (about 9.22e18), so the cast below cannot overflow. Larger
    // numbers, fractions, infinities and NaN take the general format.
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < kBeyondWholeTexts) {
        return std::to_string(static_cast<long long>(number));
    }
    return fmt::format("{}", number);
}

// Takes a double because that holds every int exactly. As a float, the largest int, 2147483647,
// would round up to 2147483648, and a number of that size would pass the range check and overflow
// the cast.
int WholeNumber(double number, const std::string& shown) {
    if (!std::isfinite(number) || std::trunc(number) != number) {
        throw std::invalid_argument(fmt::format("{} is not a whole number", shown));
    }
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw std::invalid_argument(fmt::format("{} is too large a number", shown));
    }
    return static_cast<int>(number);
}

struct AsString {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(float number) const { return NumberText(number); }
};

struct AsInt {
    int operator()(const std::string& text) const { return Decimal::ParseWhole(text); }
    int operator()(int number) const { return number; }
    int operator()(float number) const { return WholeNumber(number, fmt::format("the number {}", number)); }
};

struct AsFloat {
    float operator()(const std::string& text) const { return Decimal::ParseReal(text); }
    float operator()(int number) const { return static_cast<float>(number); }
    float operator()(float number) const { return number; }
};

}  // namespace

Preferences::Preferences(const std::string& folder) {
    if (!folder.empty()) {
        file_ = std::make_unique<PreferenceFile>(folder, values_, unreadable_);
    }
}

Preferences::~Preferences() = default;

std::optional<Preferences::Value> Preferences::Find(std::string_view key) const {
    // Checked before the values, so that a damaged entry throws instead of giving the caller its
    // fallback.
    if (const auto damaged = unreadable_.find(key); damaged != unreadable_.end()) {
        throw std::invalid_argument(damaged->second);
    }
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    const std::optional<Value> value = Find(key);
    return value ? std::visit(AsString(), *value) : std::move(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::optional<Value> value = Find(key);
    return value ? std::visit(AsInt(), *value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const std::optional<Value> value = Find(key);
    return value ? std::visit(AsFloat(), *value) : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
    // A new value replaces the damaged one. If the entry stayed, `Find` would go on throwing for
    // this key.
    if (const auto damaged = unreadable_.find(key); damaged != unreadable_.end()) {
        unreadable_.erase(damaged);
    }
    setSinceOpening_.emplace(key);
    values_.insert_or_assign(std::string(key), value);
    unsaved_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Save() {
    if (stopped_) {
        return;
    }
    if (!file_) {
        unsaved_.clear();
        return;
    }
    if (unsaved_.empty() && !saveFailing_) {
        return;
    }
    try {
        if (saveFailing_) {
            // Whatever a failed try may have left, the file ends up holding what the game holds.
            Values everything;
            for (const std::string& key : setSinceOpening_) {
                // The lookup cannot miss: `Set` adds each key to both containers, and no method
                // removes one from either.
                everything.emplace(key, values_.find(key)->second);
            }
            file_->Write(everything);
        } else {
            file_->Write(unsaved_);
        }
    } catch (const std::exception& error) {
        // Only the first failure in a row is logged; otherwise the retries would add a line every
        // second.
        if (!saveFailing_) {
            WriteLog(LogLevel::Error, fmt::format("{}; the game keeps trying", error.what()));
        }
        saveFailing_ = true;
        ++failedTries_;
        return;
    }
    unsaved_.clear();
    if (saveFailing_) {
        WriteLog(LogLevel::Info, fmt::format("saving works again, after {} failed tries", failedTries_));
        saveFailing_ = false;
        failedTries_ = 0;
    }
}

void Preferences::KeepSaving(double now) {
    // `lastRetry_` is empty before the first retry, which therefore runs at once. After a try at
    // 10.0, a call at 10.5 returns here and one at 11.0 tries again.
    if (!saveFailing_ || (lastRetry_ && now - *lastRetry_ < kSecondsBetweenRetries)) {
        return;
    }
    lastRetry_ = now;
    Save();
}

}  // namespace engine
