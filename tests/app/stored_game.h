/*
 * Reads a fixed list of save keys into a plain map, so that tests can compare two saves with `==`,
 * keep one as a snapshot, or alter a value and start a run from it. The map is a copy, which later
 * writes to the store leave alone. A key that is not in the list is neither read nor compared, so
 * a new one must be added there.
 */
#pragma once

#include <map>
#include <string>

#include "data/save/save_keys.h"
#include "engine/device/preferences.h"

namespace OrvModel {

/// The keys that the game writes and reads back.
inline constexpr const char* kSaveKeys[] = {SaveKey::kCoins,
                                            SaveKey::kPiggyBank,
                                            SaveKey::kShopOpened,
                                            SaveKey::kBuildingsOpened,
                                            SaveKey::kTalkOrders,
                                            SaveKey::kWorkerOrders,
                                            SaveKey::kRichCustomerOrders,
                                            SaveKey::kSignInFlags,
                                            SaveKey::kSignInDay,
                                            SaveKey::kBoxes,
                                            SaveKey::kRefreshes,
                                            SaveKey::kDaysPlayed,
                                            SaveKey::kStartedBefore,
                                            SaveKey::kLastStart,
                                            SaveKey::kTutorial,
                                            SaveKey::kTasks,
                                            SaveKey::kRecipes,
                                            SaveKey::kBuildings,
                                            SaveKey::kWorkers,
                                            SaveKey::kField,
                                            SaveKey::kWarehouse,
                                            SaveKey::kSwitches};

using StoredGame = std::map<std::string, std::string>;

/// The text under each of those keys; empty where there is none.
inline StoredGame ReadStoredGame(const engine::Preferences& store) {
    StoredGame game;
    for (const char* key : kSaveKeys) {
        // A key without a text is entered too. Each result therefore has the same keys, which
        // makes `at()` work for any listed key and lets a value that has vanished show up as a
        // difference.
        game[key] = store.GetString(key);
    }
    return game;
}

}  // namespace OrvModel
