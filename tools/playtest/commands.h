#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace playtest {

class Driver;

/// Carries out one line of a script. The result is its answer, `ok`, `ok VALUE` or `error WHY`, and nothing
/// for a line without a command.
std::optional<std::string> RunCommand(Driver& driver, std::string_view line);

enum class OnError { Stop, GoOn };

/// Answers each command on a line of its own, and ends the run. True when no command failed and no logged
/// error was left unclaimed.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers, OnError onError);

}  // namespace playtest
