#pragma once

#include <cstdint>

namespace OrvModel {

/// The opcode of each outer message, under the name of its class.
namespace OuterOpcode {

inline constexpr std::uint16_t C2M_TestRequest = 101;
inline constexpr std::uint16_t M2C_TestResponse = 102;
inline constexpr std::uint16_t Actor_TransferRequest = 103;
inline constexpr std::uint16_t Actor_TransferResponse = 104;
inline constexpr std::uint16_t C2G_EnterMap = 105;
inline constexpr std::uint16_t G2C_EnterMap = 106;
inline constexpr std::uint16_t UnitInfo = 107;
inline constexpr std::uint16_t M2C_CreateUnits = 108;
inline constexpr std::uint16_t Frame_ClickMap = 109;
inline constexpr std::uint16_t M2C_PathfindingResult = 110;
inline constexpr std::uint16_t C2R_Ping = 111;
inline constexpr std::uint16_t R2C_Ping = 112;
inline constexpr std::uint16_t G2C_Test = 113;
inline constexpr std::uint16_t C2M_Reload = 114;
inline constexpr std::uint16_t M2C_Reload = 115;

}  // namespace OuterOpcode

/// Reserved for the framework.
namespace Opcode {

inline constexpr std::uint16_t ActorResponse = 1;
inline constexpr std::uint16_t FrameMessage = 2;
inline constexpr std::uint16_t OneFrameMessage = 3;

}  // namespace Opcode

namespace OpcodeHelper {

/// Pings would drown the log.
inline constexpr std::uint16_t ignoreDebugLogMessageSet[] = {OuterOpcode::C2R_Ping, OuterOpcode::R2C_Ping};

constexpr bool IsNeedDebugLogMessage(std::uint16_t opcode) {
    for (const std::uint16_t ignored : ignoreDebugLogMessageSet) {
        if (opcode == ignored) {
            return false;
        }
    }
    return true;
}

/// Whether the message belongs to hot-update code, which decodes it itself.
constexpr bool IsClientHotfixMessage(std::uint16_t opcode) {
    constexpr std::uint16_t kLastBuiltInOpcode = 10000;
    return opcode > kLastBuiltInOpcode;
}

}  // namespace OpcodeHelper
}  // namespace OrvModel
