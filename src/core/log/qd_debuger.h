#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A console facade that writes prefixed lines to standard output. Its commands and buttons are hooks for an
/// in-game console, which this build does not have.
namespace Debuger {
namespace QdDebuger {

/// False while the game is not running.
bool EnableLog();
void SetEnableLog(bool enable);

void Log(std::string_view message, std::string_view customType = {});
void LogError(std::string_view message, std::string_view customType = {});
void LogWarning(std::string_view message, std::string_view customType = {});

using CommandCallback = std::function<std::any(const std::vector<std::string>&)>;

inline void RegisterCommand(std::string_view /*commandString*/, const CommandCallback& /*commandCallback*/,
                            std::string_view /*CMD_Discribes*/) {}
inline void UnRegisterCommand(std::string_view /*commandString*/) {}
inline void RegisterButton(std::string_view /*btnName*/, std::string_view /*cmd*/) {}
inline void UnRegisterButton(std::string_view /*btnName*/) {}
inline void ProcessCmd(std::string_view /*cmd*/) {}

}  // namespace QdDebuger

namespace QdDebugCMD {

inline void Init() {}

}  // namespace QdDebugCMD
}  // namespace Debuger
