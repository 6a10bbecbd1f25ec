#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceFile;

/// The key/value store that holds the saved game, owned by the engine. Values are set in memory and reach the
/// device at the next `Save`, all in one commit. A value of another type than the one asked for counts as
/// absent.
class Preferences {
public:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Opens, or creates, the store in `folder` and locks it for as long as this object lives. An empty
    /// `folder` gives a store in memory only. Throws `StartupError`, leaving the file untouched, when it is
    /// damaged or another program holds it.
    explicit Preferences(const std::string& folder);
    ~Preferences();

    bool Has(std::string_view key) const { return values_.contains(key); }
    /// The value of whatever type.
    std::optional<Value> Find(std::string_view key) const;

    std::string GetString(std::string_view key, std::string fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

    /// A failure is logged, and the values go with the next save.
    void Save();
    /// Whether the last save failed, so that what the player sees is not on the disk.
    bool SaveFailing() const { return saveFailing_; }
    /// From now on no save reaches the file, whatever is set: the values stay in memory for this run. For a
    /// store that holds something that must not be written over.
    void StopSaving() { stopped_ = true; }
    bool SavingStopped() const { return stopped_; }

private:
    void Set(std::string_view key, Value value);
    template <class T>
    T Get(std::string_view key, T fallback) const;

    std::unique_ptr<PreferenceFile> file_;
    Values values_;
    Values unsaved_;
    bool saveFailing_ = false;
    bool stopped_ = false;
};

Preferences& GetPreferences();

}  // namespace engine
