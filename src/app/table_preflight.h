#pragma once

#include <string>

namespace OrvModel {

/// Loads and checks the game's tables from `assetFolder` in a run of its own, whose store is kept in memory,
/// so that a broken installation stops the game before it opens the window, the log or the save. Throws the
/// `TableError` of the first table at fault. No other run may be going on.
void CheckTablesBeforeStart(const std::string& assetFolder);

}  // namespace OrvModel
