#pragma once

#include <string>

#include "data/save/data_helper.h"
#include "data/save/unit_factory_state.h"
#include "engine/device/clock.h"

// A getter reads its key into the field, which keeps its value when nothing is stored; a setter
// writes the field at once. A getter that finds a damaged value throws, and from then on this run
// leaves the save as it is (see save_store.h).
namespace OrvModel::UnitFactory {

void GetGlob();
void SetGlob();
void GetCQGMongy();
void SetCQGMongy();
void GetFristShop();
void SetFristShop();
void GetFristZhuangShi();
void SetFristZhuangShi();
void GetTalkTaskDans();
void SetTalkTaskDans();
void GetTuHaoDans();
void SetTuHaoDans();
void GetPuGongDans();
void SetPuGongDans();
void GetIsFristLogin();
void GetIsAgoLogin();
void SetIsAgoLogin();
void GetUpdateShops();
void SetUpdateShops();

/// Writes `UpdateShops` under a second key, which is never read.
void UpdateCurNumber();

void GetNoviciateMode();
/// Sets `NoviciateModeIng` to done, and saves it.
void SetTutorialDone();

/// Reads `Time`.
void GetTime();
/// Sets `Time` to today's local date, without saving it.
void SetTimeToToday();
/// Whether today is later than `Time`. A `Time` that is no date counts as a damaged value.
bool IsNewDay();
/// A date in the form of `Time`, "2024_3_9". Throws std::invalid_argument for any other text, and for a day
/// that no calendar has, such as "2025_2_29".
engine::Date ParseDate(const std::string& text);
/// Writes `Time`, `IsFristLogin` and `UpdateShops`.
void SetDayInfo();

/// The sound and vibration switches.
void GetSetData();
void SetSetData();

void GetQianDaoInfo();
/// Sets the flag of sign-in day `id` to `time`, and notes today as the day of the last claim.
void SetQianDaoInfo(int id, const std::string& time);
/// Today's day of the month, in the form of `QDBJ`.
std::string DayOfMonthText();
/// Whether `QDBJ` is today's day of the month, read as the number it is.
bool IsClaimedToday();

void GetBuyShopItemEvent();
/// Saves box `id` as bought. `ShopBuyWeiStrDic` follows only at the next getter.
void BuyShopItemEvent(int id);
/// Saves every box as unbought. `ShopBuyWeiStrDic` follows only at the next getter.
void ReBuyShopItemEvent();

/// Reads `CurLv`, `Glob` and `ZuanShi` of `UnitFactory`, when all three are stored.
void GetMate();

}  // namespace OrvModel::UnitFactory
