/*
 * Points the standard error descriptor at /dev/null and puts the saved copy back on destruction,
 * so it silences the whole process, C libraries included.
 */
#include "platform/quiet_probe.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

QuietProbe::QuietProbe() : standardError_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (standardError_ < 0) {
        return;
    }
    // If /dev/null does not open, standard error stays as it was and the later restore changes
    // nothing.
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietProbe::~QuietProbe() {
    if (standardError_ >= 0) {
        dup2(standardError_, STDERR_FILENO);
        close(standardError_);
    }
}

}  // namespace platform
