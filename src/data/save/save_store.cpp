#include "data/save/save_store.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

#include "core/helpers/util.h"
#include "engine/base/quote.h"
#include "engine/device/preferences.h"
#include "engine/engine.h"

namespace OrvModel::SaveStore {
namespace {

constexpr std::size_t kLongestReason = 2 * engine::kLongestQuote;

struct Guard {
    std::optional<Damage> damage;
    /// What was written since, so that a getter still finds what its setter wrote.
    std::unordered_map<std::string, std::string> withheld;
};

}  // namespace

std::string Read(const std::string& key, const std::string& fallback) {
    const auto& withheld = engine::PerRun<Guard>().withheld;
    const auto found = withheld.find(key);
    if (found != withheld.end()) {
        return found->second;
    }
    // A value that the store cannot read as text (a NULL, a blob) is damage like any other.
    std::string text;
    Parse(key, [&] { text = Util::PrefsGetString(key, fallback); });
    return text;
}

void Write(const std::string& key, const std::string& text) {
    Guard& guard = engine::PerRun<Guard>();
    if (guard.damage) {
        guard.withheld[key] = text;
    } else {
        Util::PrefsSetString(key, text);
    }
}

void Parse(const std::string& key, const std::function<void()>& parse) {
    try {
        parse();
    } catch (const std::invalid_argument& error) {
        Guard& guard = engine::PerRun<Guard>();
        // A reason quotes the value, which may be as long as the file allows: the log and the notice get a
        // head of it.
        const std::string reason = engine::Bounded(error.what(), kLongestReason);
        if (!guard.damage) {
            guard.damage = Damage{key, reason};
            // Whatever else keeps values in the store (the volumes, the mute switches) stops here too.
            engine::GetPreferences().StopSaving();
        }
        throw std::runtime_error(
            fmt::format("the saved value {} is damaged ({}); nothing more is saved in this run",
                        engine::Quote(key), reason));
    }
}

const std::optional<Damage>& FirstDamage() {
    return engine::PerRun<Guard>().damage;
}

}  // namespace OrvModel::SaveStore
