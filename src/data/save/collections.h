#pragma once

#include "data/save/unit_factory_state.h"

// The saved collections. A getter rebuilds its map from the save, and a setter changes one record
// and saves at once. Both bring the current main task up to date when it measures their collection.
namespace OrvModel::UnitFactory {

void GetMenuInfo();
/// Unlocks a recipe.
void SetMenInfo(int id);

void GetChickenBuild();
/// Raises a building by one level, then raises "UpBuildEvent".
void SetChickenBuildEvent(int id);
/// Reads the five level tables from the `Constant` table.
void InitBuildDicFunction();
const BuildingLevels& LevelsOfBuilding(int id);
/// The row of its level table at which a building stands.
BuildingLevel CurrentBuildingLevel(int id);

/// Also orders the workers by level, highest first.
void GetPuGong();
void SetPuGong(int id, int level);

void GetFHChiInfo();
/// Fills the field's first empty slot with an egg or a chick, or empties the first slot that holds
/// it. Without such a slot nothing changes.
void SetFHChiInfo(int id, int spellid, bool isAdd);

/// The number of hens owned.
int GetChiles();
void GetCangKuInfo();
/// Adds hen `value` and renumbers the slots. False, with nothing changed, when there is no room.
bool BuyCangKuInfo(int value);
/// Puts hen `value` (0 for none) and nest `upDown` (0 for none) into slot `id`. The save is
/// renumbered at once and the map at the next getter. False, with nothing changed, when another hen
/// sits on that nest.
bool SetCangKuInfo(int id, int value, int upDown);

}  // namespace OrvModel::UnitFactory
