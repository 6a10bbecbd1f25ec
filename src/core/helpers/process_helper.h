#pragma once

#include <memory>
#include <string>

namespace OrvModel {

/// A started program whose output is captured. Dropping it closes the pipes and leaves the program running.
class Process {
public:
    virtual ~Process() = default;

    virtual int Id() const = 0;

    /// Reads both pipes to their ends while it waits, and returns the exit code.
    virtual int WaitForExit() = 0;

    /// Complete after `WaitForExit`.
    virtual const std::string& StandardOutput() const = 0;
    virtual const std::string& StandardError() const = 0;
};

namespace ProcessHelper {

/// Starts the program without a shell: the arguments are split at white space, double quotes keep one
/// together, `\"` is a quote itself, and nothing is expanded. With `waitExit`, an exit code other than 0 is a
/// failure. A failure names the command and has its cause nested in it.
std::unique_ptr<Process> Run(const std::string& exe, const std::string& arguments,
                             const std::string& workingDirectory = ".", bool waitExit = false);

}  // namespace ProcessHelper
}  // namespace OrvModel
