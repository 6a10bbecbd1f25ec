#pragma once

#include <cstdint>

namespace OrvModel {

/// The usual lengths, in milliseconds.
namespace Vibration {

inline constexpr int SHORT = 100;
inline constexpr int MEDIUM = 250;
inline constexpr int LONG = 500;
inline constexpr int VERY_LONG = 1000;

}  // namespace Vibration

/// Makes the device vibrate. Minding the vibration switch of the settings is up to the caller.
namespace Vibrator {

/// A device whose vibrator service is missing or fails gives its fixed short buzz instead.
void Vibrate(std::int64_t milliseconds);

constexpr bool IsAndroid() {
    return true;
}

}  // namespace Vibrator

namespace UnitFactory {

inline void Shock() {
    Vibrator::Vibrate(Vibration::SHORT);
}

inline void ShockNumber(int value) {
    Vibrator::Vibrate(value);
}

}  // namespace UnitFactory
}  // namespace OrvModel
