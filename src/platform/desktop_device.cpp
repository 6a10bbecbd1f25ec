/*
 * Answers the engine's questions about the device from the environment and the network interfaces,
 * and finds the folder for the user's data through SDL.
 */
#include "platform/desktop_device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <memory>

#include "engine/base/errors.h"

namespace platform {

std::optional<std::string> DesktopDevice::LocaleLanguage() const {
    // In the order in which the system's own messages consult them.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value != nullptr ? value : "";
        // "de_DE.UTF-8" gives "de", and a list such as "de:en" gives its first entry; without a
        // separator the whole value stays.
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@:"));
        // These name the untranslated locale, so the search ends here with "en" rather than going
        // on to weaker variables. An unset or empty variable is merely passed over.
        if (language == "C" || language == "POSIX") {
            break;
        }
        if (!language.empty()) {
            return std::string(language);
        }
    }
    return "en";
}

engine::Reachability DesktopDevice::NetworkReachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return engine::Reachability::None;
    }
    // Frees the whole list on each way out of the loop below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_UP) != 0) {
            return engine::Reachability::LocalNetwork;
        }
    }
    return engine::Reachability::None;
}

std::string UserDataFolder() {
    // SDL allocates the path, so SDL must free it; the caller gets a copy.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "dravel"), &SDL_free);
    if (!folder) {
        throw engine::StartupError(
            fmt::format("there is no folder for the save ({}); name one with --save-dir", SDL_GetError()));
    }
    return folder.get();
}

}  // namespace platform
