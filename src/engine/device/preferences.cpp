#include "engine/device/preferences.h"

#include "engine/base/log.h"
#include "engine/device/preference_file.h"

namespace engine {

Preferences::Preferences(const std::string& folder) {
    if (!folder.empty()) {
        file_ = std::make_unique<PreferenceFile>(folder, values_);
    }
}

Preferences::~Preferences() = default;

std::optional<Preferences::Value> Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value == nullptr ? std::move(fallback) : *value;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), value);
    unsaved_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Save() {
    if (stopped_) {
        return;
    }
    Guarded([this] {
        if (file_ && !unsaved_.empty()) {
            file_->Write(unsaved_);
        }
        unsaved_.clear();
    });
}

}  // namespace engine
