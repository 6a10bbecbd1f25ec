#pragma once

#include <string>

#include "data/config/record.h"
#include "data/config/records.h"

namespace OrvModel {

/// The rows of the `Constant` table. Times are in seconds and chances in percent.
enum class ConstantId {
    BoxRefreshesPerDay = 1,
    HenHouseLevels = 2,  ///< The first of five level lists, see `ParseBuildingLevels`.
    FieldLevels = 3,
    KitchenLevels = 4,
    CounterLevels = 5,
    StreetLevels = 6,
    HenHouseLook = 7,  ///< The first of five names and icons, see `BuildingLook`.
    FieldLook = 8,
    KitchenLook = 9,
    CounterLook = 10,
    StreetLook = 11,
    CounterTemplate = 14,
    UnlockedDishChance = 15,
    CustomerChance = 16,
    CustomerInterval = 17,
    HenTapBonus = 18,
    EggTapBonus = 19,
    LastMainTask = 20,
    BoxCount = 21,
    SignInRewards = 22,  ///< One for each day: a hen below `kCoinItemId`, else so many coins.
    TotalCustomers = 23,
    CardPrize = 24,
    TalkScripts = 25,  ///< See `ParseRanges`.
    ChooseEventCount = 26,
    FirstRefusalHint = 30,
    LastRefusalHint = 33,
    CoopFullHint = 34,
    FirstFreeBoxHint = 35,
    LastFreeBoxHint = 36,
    FirstRichCustomerHint = 37,
    LastRichCustomerHint = 39,
    FirstIdleHint = 40,
    LastIdleHint = 42,
    IdleHintInterval = 43,
    CoopFullHintDelay = 44,
};

Record<Constant> GetConstant(ConstantId id);

// These throw, naming the row, when it is missing or is not a number.
int ConstantInt(ConstantId id);
float ConstantFloat(ConstantId id);
std::string ConstantText(ConstantId id);

/// The text of one row drawn from `first` to `last`, both included.
std::string RandomConstantText(ConstantId first, ConstantId last);

/// The row with a building's `Name` and, as its value, the path of its icon.
Record<Constant> BuildingLook(int building);

}  // namespace OrvModel
