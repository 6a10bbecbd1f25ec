#pragma once

#include <functional>
#include <optional>
#include <string>

/// The one way between the saved game and the preference store.
///
/// A value that does not parse, or that no game could have written, makes the whole save count as
/// damaged. Saving over it would destroy a game that can be repaired, so from the first damaged value
/// on, every write of the run stays in memory, and the first damage is kept for the notice that tells
/// the player.
namespace OrvModel::SaveStore {

/// A saved value that cannot be used, and why.
struct Damage {
    std::string key;
    std::string reason;
};

std::string Read(const std::string& key, const std::string& fallback);
void Write(const std::string& key, const std::string& text);

/// Runs `parse` on behalf of `key`. If it throws std::invalid_argument, the save counts as damaged, and the
/// failure goes on as a std::runtime_error that names the key.
void Parse(const std::string& key, const std::function<void()>& parse);

/// The first damaged value of this run; empty while the save is sound.
const std::optional<Damage>& FirstDamage();
inline bool IsDamaged() {
    return FirstDamage().has_value();
}

}  // namespace OrvModel::SaveStore
