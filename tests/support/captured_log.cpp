/*
 * Collects the engine's log lines and keeps errors apart, so that a test can take those it expects
 * and the rest fail it.
 */
#include "support/captured_log.h"

#include <gtest/gtest.h>

#include <utility>

namespace support {

// The listener is the last member, so the mutex and both lists exist before it and outlive it.
CapturedLog::CapturedLog()
    : listener_([this](engine::LogLevel level, std::string_view text) {
          const std::scoped_lock lock(mutex_);
          lines_.emplace_back(text);
          if (level >= engine::LogLevel::Error) {
              errors_.emplace_back(text);
          }
      }) {
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
}

CapturedLog::~CapturedLog() {
    for (const std::string& error : TakeErrors()) {
        ADD_FAILURE() << "unexpected error in the log: " << error;
    }
}

std::vector<std::string> CapturedLog::TakeErrors() {
    const std::scoped_lock lock(mutex_);
    // Emptied as it is read, so the destructor does not report these again.
    return std::exchange(errors_, {});
}

std::vector<std::string> CapturedLog::Lines() const {
    const std::scoped_lock lock(mutex_);
    return lines_;
}

}  // namespace support
