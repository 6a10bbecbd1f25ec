#pragma once

#include <cstdint>
#include <vector>

namespace OrvModel {

/// The roles that a process can play, as flags.
enum class AppType : std::int32_t {
    None = 0,
    Manager = 1,
    Realm = 1 << 1,
    Gate = 1 << 2,
    Http = 1 << 3,
    DB = 1 << 4,
    Location = 1 << 5,
    Map = 1 << 6,
    BenchmarkWebsocketServer = 1 << 26,
    BenchmarkWebsocketClient = 1 << 27,
    Robot = 1 << 28,
    Benchmark = 1 << 29,
    ClientH = 1 << 30,
    ClientM = 1 << 31,
    AllServer = Manager | Realm | Gate | Http | DB | Location | Map | BenchmarkWebsocketServer,
};

constexpr AppType operator|(AppType a, AppType b) {
    return static_cast<AppType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr AppType operator&(AppType a, AppType b) {
    return static_cast<AppType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

namespace AppTypeHelper {

/// Whether the two have a role in common.
constexpr bool Is(AppType a, AppType b) {
    return (a & b) != AppType::None;
}

inline std::vector<AppType> GetServerTypes() {
    return {AppType::Manager, AppType::Realm, AppType::Gate};
}

}  // namespace AppTypeHelper
}  // namespace OrvModel
