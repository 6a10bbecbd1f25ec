#include "engine/base/log.h"
#include "engine/base/quote.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kLogFileBytes = 1 << 20;
constexpr std::size_t kOlderLogFiles = 1;
constexpr const char* kLinePattern = "%H:%M:%S.%e %l: %v";
/// The most of one message that a line of the log holds.
constexpr std::size_t kLongestLine = 4096;
/// The lines kept for the file until it is opened.
constexpr std::size_t kHeldLines = 256;

struct ProcessLog {
    ProcessLog() {
        logger.set_pattern(kLinePattern);
        logger.flush_on(spdlog::level::warn);
        // A full disk must not turn every line into a complaint about the log.
        logger.set_error_handler([](const std::string&) {});
    }

    std::mutex mutex;
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    /// The file is opened only once the save has been found usable, so that a folder whose save is refused
    /// gets no file; what came before waits here.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_st> held =
        std::make_shared<spdlog::sinks::ringbuffer_sink_st>(kHeldLines);
    spdlog::logger logger{"", {console, held}};
    std::vector<const LogListener::Callback*> listeners;
};

ProcessLog& TheLog() {
    static ProcessLog log;
    return log;
}

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
        case LogLevel::Exception:
            break;
    }
    return spdlog::level::err;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    // Whatever a line quotes, a file, a table or a peer cannot make it longer than this.
    const std::string bounded = Bounded(message, kLongestLine);
    const std::string_view text = bounded;
    ProcessLog& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    log.logger.log(ToLibraryLevel(level), spdlog::string_view_t(text.data(), text.size()));
    for (const LogListener::Callback* listener : log.listeners) {
        (*listener)(level, text);
    }
}

void LogException(const std::exception_ptr& error) {
    WriteLog(LogLevel::Exception, Describe(error));
}

std::string Describe(const std::exception_ptr& error) {
    if (!error) {
        return "no error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        const auto* nested = dynamic_cast<const std::nested_exception*>(&caught);
        if (nested == nullptr || !nested->nested_ptr()) {
            return caught.what();
        }
        return std::string(caught.what()) + "\n  caused by: " + Describe(nested->nested_ptr());
    } catch (...) {
        return "an error of unknown type";
    }
}

void OpenLogFile(const std::string& path) {
    try {
        auto file =
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kLogFileBytes, kOlderLogFiles);
        file->set_pattern(kLinePattern);
        ProcessLog& log = TheLog();
        const std::scoped_lock lock(log.mutex);
        if (log.held) {
            for (const spdlog::details::log_msg_buffer& line : log.held->last_raw()) {
                file->log(line);
            }
            file->flush();
            log.held.reset();
        }
        log.logger.sinks() = {log.console, std::move(file)};
    } catch (const spdlog::spdlog_ex& error) {
        WriteLog(LogLevel::Warning, error.what());
    }
}

void SetConsoleLogLevel(LogLevel lowest) {
    TheLog().console->set_level(ToLibraryLevel(lowest));
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners.push_back(&callback_);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(TheLog().mutex);
    std::erase(TheLog().listeners, &callback_);
}

}  // namespace engine
