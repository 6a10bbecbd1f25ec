#include "core/log/qd_debuger.h"

#include <fmt/core.h>

#include "engine/engine.h"

namespace Debuger::QdDebuger {
namespace {

struct Settings {
    bool _enableLog = true;
};

void WriteLine(std::string_view prefix, std::string_view message, std::string_view customType) {
    if (EnableLog()) {
        fmt::print("{}{} : {}\n", prefix, customType, message);
    }
}

}  // namespace

bool EnableLog() {
    return engine::IsEngineRunning() && engine::PerRun<Settings>()._enableLog;
}

void SetEnableLog(bool enable) {
    if (engine::IsEngineRunning()) {
        engine::PerRun<Settings>()._enableLog = enable;
    }
}

void Log(std::string_view message, std::string_view customType) {
    WriteLine("Log>", message, customType);
}

void LogError(std::string_view message, std::string_view customType) {
    WriteLine("LogError>", message, customType);
}

void LogWarning(std::string_view message, std::string_view customType) {
    WriteLine("LogWarning>", message, customType);
}

}  // namespace Debuger::QdDebuger
