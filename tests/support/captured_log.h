#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace support {

/// Records the log while it lives. An error that the test has not taken by the end fails the test.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    /// The errors and exceptions logged since they were last taken.
    std::vector<std::string> TakeErrors();
    /// Every line so far, of any level.
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    engine::LogListener listener_;
};

}  // namespace support
