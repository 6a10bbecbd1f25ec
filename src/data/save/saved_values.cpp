/*
 * Carries single numbers, the last date and the short lists between the fields of `DataHelper` and
 * `UnitFactory` and the preference store, by way of `SaveStore`. Number and list getters offer the
 * field's present content as the default, and parse within `SaveStore::Parse`, so that unreadable
 * text marks the save as damaged. Setters save whatever the field holds, so run the getter first:
 * otherwise a starting value replaces the stored one.
 */
#include "data/save/saved_values.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "core/helpers/util.h"
#include "data/save/save_keys.h"
#include "data/save/saved_list.h"
#include "engine/base/quote.h"
#include "engine/device/clock.h"

namespace OrvModel::UnitFactory {
namespace {

constexpr char kDateSeparator = '_';

DataHelper::Fields& Data() {
    return DataHelper::State();
}

/// `Number` is int or an enumeration.
template <class Number>
void Load(const std::string& key, Number& field) {
    // The field goes out as text and comes back through the same parser, so a key with nothing
    // stored leaves it unchanged. When parsing throws, the assignment is never reached and the
    // field keeps its old value.
    const std::string text = SaveStore::Read(key, std::to_string(static_cast<int>(field)));
    SaveStore::Parse(key, [&] { field = static_cast<Number>(PackedText::ParseInt(text)); });
}

void Store(const std::string& key, int value) {
    SaveStore::Write(key, std::to_string(value));
}

// Sound comes first and vibration second, as `GetSetData` indexes them: 1 and 0 give "1|0".
std::string SwitchesText() {
    return fmt::format("{0}|{1}", Data().IsOpenSound, Data().IsZhenDong);
}

/// Saves the boxes' flags as `change` leaves them.
template <class Change>
void ChangeBoxes(Change change) {
    // Works on a fresh map parsed from the text field, not on the one in `State()`. That text must
    // already have been loaded, because the whole list is written back from it.
    SavedMap<int> boxes;
    SavedList::Parse(SaveKey::kBoxes, Data().ShopBuyWeiStr, boxes);
    // The iterator's `value()` is what gives write access here; a range-based loop over this map
    // yields constant pairs.
    for (auto box = boxes.begin(); box != boxes.end(); ++box)
        change(box.key(), box.value());
    SavedList::Store(SaveKey::kBoxes, Data().ShopBuyWeiStr, boxes);
}

}  // namespace

void GetGlob() {
    Load(SaveKey::kCoins, Data().Glob);
}
void SetGlob() {
    Store(SaveKey::kCoins, Data().Glob);
}
void GetCQGMongy() {
    Load(SaveKey::kPiggyBank, Data().CQGMongy);
}
void SetCQGMongy() {
    Store(SaveKey::kPiggyBank, Data().CQGMongy);
}
void GetFristShop() {
    Load(SaveKey::kShopOpened, Data().IsFristShop);
}
void SetFristShop() {
    Store(SaveKey::kShopOpened, Data().IsFristShop);
}
void GetFristZhuangShi() {
    Load(SaveKey::kBuildingsOpened, Data().IsFristZhuangShi);
}
void SetFristZhuangShi() {
    Store(SaveKey::kBuildingsOpened, Data().IsFristZhuangShi);
}
void GetTalkTaskDans() {
    Load(SaveKey::kTalkOrders, Data().TalkTaskDans);
}
void SetTalkTaskDans() {
    Store(SaveKey::kTalkOrders, Data().TalkTaskDans);
}
void GetTuHaoDans() {
    Load(SaveKey::kRichCustomerOrders, Data().TuHaoDans);
}
void SetTuHaoDans() {
    Store(SaveKey::kRichCustomerOrders, Data().TuHaoDans);
}
void GetPuGongDans() {
    Load(SaveKey::kWorkerOrders, Data().PuGongDans);
}
void SetPuGongDans() {
    Store(SaveKey::kWorkerOrders, Data().PuGongDans);
}
// Has no setter of its own: `SetDayInfo` writes this number together with the date.
void GetIsFristLogin() {
    Load(SaveKey::kDaysPlayed, Data().IsFristLogin);
}
void GetIsAgoLogin() {
    Load(SaveKey::kStartedBefore, Data().IsAgoLogin);
}
void SetIsAgoLogin() {
    Store(SaveKey::kStartedBefore, Data().IsAgoLogin);
}
void GetUpdateShops() {
    Load(SaveKey::kRefreshes, Data().UpdateShops);
}
void SetUpdateShops() {
    Store(SaveKey::kRefreshes, Data().UpdateShops);
}
void UpdateCurNumber() {
    Store(SaveKey::kRefreshesCopy, Data().UpdateShops);
}
void GetNoviciateMode() {
    Load(SaveKey::kTutorial, State().NoviciateModeIng);
}

void SetTutorialDone() {
    State().NoviciateModeIng = TutorialState::Done;
    Store(SaveKey::kTutorial, static_cast<int>(TutorialState::Done));
}

// Takes the text unchecked; a text that is no date comes to light only in `IsNewDay`.
void GetTime() {
    Data().Time = SaveStore::Read(SaveKey::kLastStart, Data().Time);
}

void SetTimeToToday() {
    const auto today = engine::GetClock().Today();
    Data().Time = fmt::format("{1}{0}{2}{0}{3}", kDateSeparator, today.year, today.month, today.day);
}

// Compares with the `Time` in memory, so ask before `SetTimeToToday`, after which the answer is
// false. It is also false when the clock has been set back to an earlier day.
bool IsNewDay() {
    engine::Date last;
    SaveStore::Parse(SaveKey::kLastStart, [&] { last = ParseDate(Data().Time); });
    return last < engine::GetClock().Today();
}

engine::Date ParseDate(const std::string& text) {
    const std::vector<int> parts = PackedText::ParseInts(text, kDateSeparator, 3);
    constexpr int kMonths = 12;
    const auto isLeap = [](int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; };
    // The month must be known to lie in 1 to 12 before it serves as an index into `kDays`.
    if (parts.size() != 3 || parts[0] < 1 || parts[1] < 1 || parts[1] > kMonths || parts[2] < 1) {
        throw std::invalid_argument(fmt::format("{} is no date", engine::Quote(text)));
    }
    constexpr std::array<int, kMonths> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int month = parts[1];
    // February gains its day here: 28 + 1 for 2024 and 2000, but 28 for 1900, which divides by 100
    // and not by 400.
    const int days = kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && isLeap(parts[0]) ? 1 : 0);
    if (parts[2] > days) {
        throw std::invalid_argument(
            fmt::format("{} is no date: month {} has {} days", engine::Quote(text), month, days));
    }
    return {parts[0], parts[1], parts[2]};
}

void SetDayInfo() {
    // The date goes first: a game that counts as started but has no date could never start again.
    SaveStore::Write(SaveKey::kLastStart, Data().Time);
    Store(SaveKey::kDaysPlayed, Data().IsFristLogin);
    SetUpdateShops();
}

void GetSetData() {
    const std::string text = SaveStore::Read(SaveKey::kSwitches, SwitchesText());
    SaveStore::Parse(SaveKey::kSwitches, [&] {
        // Both numbers are parsed before either switch is set, so a text that fails to parse
        // changes neither.
        const std::vector<int> switches = PackedText::ParseInts(text, PackedText::kEntrySeparator, 2);
        Data().IsOpenSound = switches[0];
        Data().IsZhenDong = switches[1];
    });
}

void SetSetData() {
    SaveStore::Write(SaveKey::kSwitches, SwitchesText());
}

// Only the flags are parsed here. The day stays text until `IsClaimedToday` reads it, so damage in
// it shows up there.
void GetQianDaoInfo() {
    Data().QDBJ = SaveStore::Read(SaveKey::kSignInDay, Data().QDBJ);
    SavedList::Load(SaveKey::kSignInFlags, Data().QDJLStr, State().QianDaoDic);
}

void SetQianDaoInfo(int id, const std::string& time) {
    // A day that the list lacks is appended at its end. The whole map is then saved, so it must
    // have been loaded before.
    State().QianDaoDic[id] = time;
    SavedList::Store(SaveKey::kSignInFlags, Data().QDJLStr, State().QianDaoDic);
    Data().QDBJ = DayOfMonthText();
    SaveStore::Write(SaveKey::kSignInDay, Data().QDBJ);
}

std::string DayOfMonthText() {
    return std::to_string(engine::GetClock().Today().day);
}

bool IsClaimedToday() {
    int day = 0;
    SaveStore::Parse(SaveKey::kSignInDay, [&] { day = PackedText::ParseInt(Data().QDBJ); });
    return day == engine::GetClock().Today().day;
}

void GetBuyShopItemEvent() {
    SavedList::Load(SaveKey::kBoxes, Data().ShopBuyWeiStr, State().ShopBuyWeiStrDic);
}

// With "1_0|2_0", id 2 saves "1_0|2_1". An id that is not in the list adds no record.
void BuyShopItemEvent(int id) {
    ChangeBoxes([id](int box, int& bought) {
        if (box == id)
            bought = 1;
    });
}

void ReBuyShopItemEvent() {
    ChangeBoxes([](int, int& bought) { bought = 0; });
}

// The key is the bare prefix, without a suffix. Fewer than three numbers change nothing, so the
// fields are never filled in part. `Glob` here is the one in `State()`, not the coins that
// `GetGlob` reads.
void GetMate() {
    const std::vector<int> values =
        Util::StrToIntList(SaveStore::Read(std::string(user_key), ""), PackedText::kEntrySeparator);
    if (values.size() < 3)
        return;
    State().CurLv = values[0];
    State().Glob = values[1];
    State().ZuanShi = values[2];
}

}  // namespace OrvModel::UnitFactory
