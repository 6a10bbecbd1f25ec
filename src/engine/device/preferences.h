#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceFile;

/// The key/value store that holds the saved game, owned by the engine. Values are set in memory and reach the
/// device at the next `Save`, all in one commit.
///
/// Every getter reads a value of any stored type that means what it asks for: a number as its decimal text, a
/// text that is a number as that number, a whole real as an integer. A value that cannot mean it, and a NULL
/// or a blob that some other program left in the file, make the getter throw std::invalid_argument saying
/// what is stored (without the key, which the caller adds); it never reads as absent.
class Preferences {
public:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// Keys whose stored value no getter can read, with what is stored ("a NULL", "a blob of 3 bytes").
    using Unreadable = std::map<std::string, std::string, std::less<>>;

    /// Opens, or creates, the store in `folder` and locks it for as long as this object lives. An empty
    /// `folder` gives a store in memory only. Throws `StartupError`, leaving the file untouched, when it is
    /// damaged, laid out otherwise or another program holds it.
    explicit Preferences(const std::string& folder);
    ~Preferences();

    bool Has(std::string_view key) const { return values_.contains(key) || unreadable_.contains(key); }
    /// The value of whatever type. Throws like the getters for a NULL or a blob.
    std::optional<Value> Find(std::string_view key) const;

    std::string GetString(std::string_view key, std::string fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

    /// The first failure is logged, and the values go with the next save. After a failure, the next save that
    /// works writes every value set since the store was opened.
    void Save();
    /// Whether the last save failed, so that what the player sees is not on the disk.
    bool SaveFailing() const { return saveFailing_; }
    /// While saves fail, tries again when a second has passed since the last try of this call. `now` is in
    /// seconds, from any fixed start.
    void KeepSaving(double now);
    /// From now on no save reaches the file, whatever is set: the values stay in memory for this run. For a
    /// store that holds something that must not be written over.
    void StopSaving() { stopped_ = true; }
    bool SavingStopped() const { return stopped_; }

private:
    void Set(std::string_view key, Value value);

    std::unique_ptr<PreferenceFile> file_;
    Values values_;
    Unreadable unreadable_;
    Values unsaved_;
    std::set<std::string, std::less<>> setSinceOpening_;
    bool saveFailing_ = false;
    int failedTries_ = 0;
    std::optional<double> lastRetry_;
    bool stopped_ = false;
};

Preferences& GetPreferences();

}  // namespace engine
