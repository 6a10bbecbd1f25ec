#pragma once

#include <functional>
#include <string>

/// The one way between the saved game and the preference store.
///
/// A value that does not parse stops the start-up half way, with a new game's defaults still in
/// the fields that were not reached. Saving those would destroy a game that can be repaired, so
/// after the first damaged value every write of the run stays in memory.
namespace OrvModel::SaveStore {

std::string Read(const std::string& key, const std::string& fallback);
void Write(const std::string& key, const std::string& text);

/// Runs `parse` on behalf of `key`. If it throws std::invalid_argument, the save counts as damaged, and the
/// failure goes on as a std::runtime_error that names the key.
void Parse(const std::string& key, const std::function<void()>& parse);

}  // namespace OrvModel::SaveStore
