#pragma once

namespace platform {

/// Shuts standard error while it lives. The system's libraries print pages of complaints when SDL tries their
/// devices one after another, and the game sums those up in one line of its own.
class QuietProbe {
public:
    QuietProbe();
    ~QuietProbe();
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;

private:
    int standardError_;
};

}  // namespace platform
