#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Writes to standard error and to the log file. The log belongs to the process, not to a run, and any thread
/// may write to it.
void WriteLog(LogLevel level, std::string_view text);

void LogException(const std::exception_ptr& error);

/// The error's text, followed by those of the errors nested in it.
std::string Describe(const std::exception_ptr& error);

/// Runs `action`; what it throws is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        LogException(std::current_exception());
    }
}

/// From now on the log also goes to this size-limited file, which first gets the last lines logged before the
/// first file was opened. A file that cannot be opened costs one warning.
void OpenLogFile(const std::string& path);

/// Keeps lines below `lowest` off standard error.
void SetConsoleLogLevel(LogLevel lowest);

/// Sees every line of the log for as long as it lives. Its callback must not write to the log.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback callback_;
};

}  // namespace engine
