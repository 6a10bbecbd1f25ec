#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kApplicationId = "games.dravel.shop";
inline constexpr std::string_view kProductName = "Dravel";

enum class Reachability { None, Carrier, LocalNetwork };

/// What the game asks of the phone, or of the machine that plays its part.
class Device {
public:
    virtual ~Device() = default;

    /// The language code of the device's locale, such as "zh"; nothing where there is no locale bridge.
    virtual std::optional<std::string> LocaleLanguage() const = 0;
    virtual Reachability NetworkReachability() const = 0;
    /// Runs the vibrator service; false when there is none.
    virtual bool Vibrate(std::int64_t milliseconds) = 0;
    /// The fixed short buzz that needs no service.
    virtual void Buzz() = 0;
};

/// A device whose answers are set by a test or by the playtest driver.
class SimulatedDevice final : public Device {
public:
    std::optional<std::string> language;
    Reachability reachability = Reachability::LocalNetwork;
    bool hasVibrator = true;
    std::vector<std::int64_t> vibrations;
    int buzzes = 0;

    std::optional<std::string> LocaleLanguage() const override { return language; }
    Reachability NetworkReachability() const override { return reachability; }
    bool Vibrate(std::int64_t milliseconds) override {
        if (hasVibrator) {
            vibrations.push_back(milliseconds);
        }
        return hasVibrator;
    }
    void Buzz() override { ++buzzes; }
};

Device& GetDevice();

}  // namespace engine
