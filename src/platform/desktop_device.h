#pragma once

#include <string>

#include "engine/device/device.h"

namespace platform {

/// The desktop in the part of the phone.
class DesktopDevice final : public engine::Device {
public:
    /// The system's language; "en" when it names none.
    std::optional<std::string> LocaleLanguage() const override;
    /// Loopback counts as the local network, because the services that the game talks to run on this machine.
    engine::Reachability NetworkReachability() const override;
    bool Vibrate(std::int64_t /*milliseconds*/) override { return true; }
    void Buzz() override {}
};

/// The game's folder among the user's data, made if need be. Throws `StartupError`.
std::string UserDataFolder();

}  // namespace platform
