#include "core/log/log.h"

#include "engine/base/log.h"

namespace OrvModel::Log {

void Trace(std::string_view message) {
    Info(message);
}

void Debug(std::string_view message) {
    Info(message);
}

void Info(std::string_view message) {
    engine::WriteLog(engine::LogLevel::Info, message);
}

void Warning(std::string_view message) {
    engine::WriteLog(engine::LogLevel::Warning, message);
}

void Error(std::string_view message) {
    engine::WriteLog(engine::LogLevel::Error, message);
}

void Error(const std::exception& error) {
    std::string text = error.what();
    const auto* outer = dynamic_cast<const std::nested_exception*>(&error);
    if (outer != nullptr && outer->nested_ptr()) {
        text += "\n  caused by: " + engine::Describe(outer->nested_ptr());
    }
    engine::WriteLog(engine::LogLevel::Exception, text);
}

void Error(const std::exception_ptr& error) {
    engine::LogException(error);
}

}  // namespace OrvModel::Log
