#pragma once

#include <string_view>

namespace engine {
class Device;
}

/// The device's language, as one of the codes that the `Language` table has a column for.
namespace OrvModel::SystemLanguageWrapper {

/// What the locale is asked of; the device plays the part of the phone's activity.
const engine::Device& CurrentActivity();

/// Asked anew each time. "en" for a language that the table lacks, and on a device without a locale bridge.
std::string_view GetSystemLanguage();

}  // namespace OrvModel::SystemLanguageWrapper
