#include "data/save/save_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "core/components/entity.h"
#include "core/define.h"
#include "core/log/log.h"
#include "data/config/columns.h"
#include "data/config/config.h"
#include "data/config/config_component.h"
#include "data/config/constants.h"
#include "data/packed_text.h"
#include "data/save/data_helper.h"
#include "data/save/save_keys.h"
#include "data/save/saved_list.h"
#include "data/save/saved_values.h"
#include "engine/base/quote.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/engine.h"

namespace OrvModel::SaveCheck {
namespace {

/// The volumes are kept under the application's id and these.
constexpr std::string_view kMusicVolume = "Storage_BgmValue";
constexpr std::string_view kSoundVolume = "Storage_AudioValue";

struct Checked {
    bool done = false;
};

[[noreturn]] void Refuse(const std::string& why) {
    throw std::invalid_argument(why);
}

std::set<int> TableIds(std::type_index type) {
    std::set<int> ids;
    for (const ConfigPtr& row : Game::Scene().GetComponent<ConfigComponent>()->GetAll(type)) {
        ids.insert(row->Id);
    }
    return ids;
}

template <class Row>
bool InTable(int id) {
    return Game::Scene().GetComponent<ConfigComponent>()->TryGet(typeid(Row), id) != nullptr;
}

/// The stored text of `key`, or `fallback`, the value that the game begins with.
std::string Text(const char* key, const std::string& fallback) {
    return SaveStore::Read(key, fallback);
}

int Number(const char* key, int fallback, int lowest = std::numeric_limits<int>::min()) {
    int value = 0;
    SaveStore::Parse(key, [&] {
        value = PackedText::ParseInt(Text(key, std::to_string(fallback)));
        if (value < lowest) {
            Refuse(fmt::format("{} is below {}", value, lowest));
        }
    });
    return value;
}

void OneOf(const char* key, int fallback, std::initializer_list<int> allowed) {
    SaveStore::Parse(key, [&] {
        const int value = PackedText::ParseInt(Text(key, std::to_string(fallback)));
        if (std::ranges::find(allowed, value) == allowed.end()) {
            Refuse(fmt::format("{} is no allowed value", value));
        }
    });
}

/// Parses a saved list and checks that its records are among `ids` and that it holds those of `needed`, then
/// each record with `check`.
template <class Value, class Check>
void List(const char* key, const std::string& fallback, const std::set<int>& ids, Check check,
          const std::set<int>& needed) {
    SavedMap<Value> records;
    const std::string text = Text(key, fallback);
    SavedList::Parse(key, text, records);
    SaveStore::Parse(key, [&] {
        for (const auto& [id, value] : records) {
            if (!ids.contains(id)) {
                Refuse(fmt::format("it has a record {}, which no game has", id));
            }
            check(id, value);
        }
        for (const int id : needed) {
            if (!records.contains(id)) {
                Refuse(fmt::format("record {} is missing", id));
            }
        }
    });
}

/// The ids of the records of a new game's list, which every game since has kept.
template <class Value>
std::set<int> IdsOf(const char* key, const std::string& list) {
    SavedMap<Value> records;
    SavedList::Parse(key, list, records);
    std::set<int> ids;
    for (const auto& record : records) {
        ids.insert(record.first);
    }
    return ids;
}

std::set<int> Range(int first, int last) {
    std::set<int> ids;
    for (int id = first; id <= last; ++id) {
        ids.insert(id);
    }
    return ids;
}

void Flag(int id, int value) {
    if (value != 0 && value != 1) {
        Refuse(fmt::format("record {} holds {}, not 0 or 1", id, value));
    }
}

// Beside each rule stands why no game writes a value that it refuses. A rule that the game could break is a
// fault of the rule: the player would lose the shop for playing it.

void CheckNumbers() {
    const DataHelper::Fields defaults;
    // Any whole number: the choice dialogue's fine is taken whatever the player holds, so the coins may go
    // below 0, and every change saturates at the ends of the range.
    Number(SaveKey::kCoins, defaults.Glob);
    // The piggy bank only gains a fifth of each sale, saturating, and is emptied to 0.
    Number(SaveKey::kPiggyBank, defaults.CQGMongy, 0);
    // The first-visit marks go from 0 to 1 and are never lowered.
    Number(SaveKey::kShopOpened, defaults.IsFristShop, 0);
    Number(SaveKey::kBuildingsOpened, defaults.IsFristZhuangShi, 0);
    // The order counters only count up, from 0, and stop at their goals.
    Number(SaveKey::kTalkOrders, defaults.TalkTaskDans, 0);
    Number(SaveKey::kRichCustomerOrders, defaults.TuHaoDans, 0);
    Number(SaveKey::kWorkerOrders, defaults.PuGongDans, 0);
    // 0 before the first start, 2 after it.
    Number(SaveKey::kStartedBefore, defaults.IsAgoLogin, 0);
    // The tutorial is written only as running (its default) or as done.
    OneOf(SaveKey::kTutorial, static_cast<int>(TutorialState::Running),
          {static_cast<int>(TutorialState::Running), static_cast<int>(TutorialState::Done)});

    // -1 until the first start, which makes it 1; each new day adds 1, saturating. 0 is never written.
    const int days = Number(SaveKey::kDaysPlayed, defaults.IsFristLogin, DataHelper::kNeverStarted);
    SaveStore::Parse(SaveKey::kDaysPlayed, [&] {
        if (days == 0) {
            Refuse("0 days is neither a new game nor one that was started");
        }
    });
    const std::string lastStart = Text(SaveKey::kLastStart, defaults.Time);
    SaveStore::Parse(SaveKey::kLastStart, [&] {
        // A game that was never started has no date yet; any other has the device's date of a start, written
        // before the count of days.
        if (lastStart.empty() && days == DataHelper::kNeverStarted) {
            return;
        }
        UnitFactory::ParseDate(lastStart);
    });
    // The day of the month of the last claim, or 0 before the first.
    const int signInDay = Number(SaveKey::kSignInDay, PackedText::ParseInt(defaults.QDBJ), 0);
    SaveStore::Parse(SaveKey::kSignInDay, [&] {
        if (signInDay > 31) {
            Refuse(fmt::format("{} is no day of a month", signInDay));
        }
    });
    // The settings write each switch as 0 or 1.
    SaveStore::Parse(SaveKey::kSwitches, [&] {
        const std::string text =
            Text(SaveKey::kSwitches, fmt::format("{}|{}", defaults.IsOpenSound, defaults.IsZhenDong));
        const std::vector<int> switches = PackedText::ParseInts(text, PackedText::kEntrySeparator, 2);
        if (switches.size() != 2) {
            Refuse(fmt::format("{} is not two switches", engine::Quote(text)));
        }
        for (std::size_t i = 0; i < switches.size(); ++i) {
            Flag(static_cast<int>(i) + 1, switches[i]);
        }
    });
}

void CheckDailyLists() {
    const DataHelper::Fields defaults;
    // A claim writes "1" over the day's "0"; the days are the three of the list that a new game has, and
    // the start looks each of them up.
    List<std::string>(
        SaveKey::kSignInFlags, defaults.QDJLStr, Range(1, 3),
        [](int id, const std::string& flag) {
            if (flag != "0" && flag != "1") {
                Refuse(fmt::format("day {} holds {}, not 0 or 1", id, engine::Quote(flag)));
            }
        },
        Range(1, 3));
    // A purchase sets a box's flag to 1, a refresh or a new day sets every flag to 0. The boxes are those of
    // a new game's list; a box added to the table later is shown only to games that list it.
    List<int>(SaveKey::kBoxes, defaults.ShopBuyWeiStr, TableIds(typeid(ChickenShop)), Flag,
              IdsOf<int>(SaveKey::kBoxes, defaults.ShopBuyWeiStr));

    // The refresh button stops at the day's allowance, and each refresh used has its price in every box (the
    // tables' check makes sure that every box has a price for each).
    std::size_t prices = std::numeric_limits<std::size_t>::max();
    for (const ConfigPtr& row : Game::Scene().GetComponent<ConfigComponent>()->GetAll(typeid(ChickenShop))) {
        prices = std::min(prices, PackedText::Split(static_cast<const ChickenShop&>(*row).Material).size());
    }
    const int refreshes = Number(SaveKey::kRefreshes, defaults.UpdateShops, 0);
    SaveStore::Parse(SaveKey::kRefreshes, [&] {
        if (refreshes > ConstantInt(ConstantId::BoxRefreshesPerDay) ||
            static_cast<std::size_t>(refreshes) >= prices) {
            Refuse(fmt::format("{} refreshes are more than a day has", refreshes));
        }
    });
}

void CheckSoundSettings() {
    // The game writes its mute switches as 0 or 1, and reads them by the same rule as every whole number.
    for (const char* name : {"MusicMute", "SoundMute"}) {
        const std::string key = Define::Current().GameName + name;
        SaveStore::Parse(key, [&] {
            const int muted = PackedText::ParseInt(SaveStore::Read(key, "0"));
            if (muted != 0 && muted != 1) {
                Refuse(fmt::format("{} is neither muted (1) nor not (0)", muted));
            }
        });
    }
    // The volumes are never written by the game, only read: a value outside 0 to 1 was put there by hand.
    for (const std::string_view name : {kMusicVolume, kSoundVolume}) {
        const std::string key = fmt::format("{}_{}", engine::kApplicationId, name);
        SaveStore::Parse(key, [&] {
            const std::string text = SaveStore::Read(key, "1");
            const float volume = PackedText::ParseFloat(text);
            if (!(volume >= 0 && volume <= 1)) {
                Refuse(fmt::format("{} is no volume between 0 and 1", engine::Quote(text)));
            }
        });
    }
}

void CheckPossessions() {
    const DataHelper::Fields defaults;
    // Every task of the table, each with the progress that counts or measures it (never below 0) and one of
    // the three states.
    // The chain goes through the new game's list of tasks, each claim making the next one current.
    List<TaskProgress>(
        SaveKey::kTasks, defaults.MainTaskStr, TableIds(typeid(Maintask)),
        [](int id, const TaskProgress& task) {
            if (task.progress < 0) {
                Refuse(fmt::format("task {} has a progress below 0", id));
            }
            if (task.state < TaskState::Locked || task.state > TaskState::Claimed) {
                Refuse(fmt::format("task {} is in no known state", id));
            }
        },
        IdsOf<TaskProgress>(SaveKey::kTasks, defaults.MainTaskStr));

    // Recipes are only ever unlocked, and a new game has the first one. The recipes panel and the customers
    // take the recipes that the list holds, so a game begun before the table grew keeps its shorter list.
    int unlocked = 0;
    List<int>(SaveKey::kRecipes, defaults.MenuStr, TableIds(typeid(Menu)),
              [&](int id, int value) {
                  Flag(id, value);
                  unlocked += value;
              },
              {});
    SaveStore::Parse(SaveKey::kRecipes, [&] {
        if (unlocked == 0) {
            Refuse("every recipe is locked, so no customer could order");
        }
    });

    // A building starts at level 1 and the buildings panel raises it only while its table has a next level.
    constexpr std::array kLevelTables{ConstantId::HenHouseLevels, ConstantId::FieldLevels,
                                      ConstantId::KitchenLevels, ConstantId::CounterLevels,
                                      ConstantId::StreetLevels};
    List<int>(
        SaveKey::kBuildings, defaults.ChickenBuildStr, Range(BuildingId::HenHouse, BuildingId::Street),
        [&](int id, int level) {
            const BuildingLevels levels =
                ParseBuildingLevels(ConstantText(kLevelTables[static_cast<std::size_t>(id - 1)]));
            if (level < 1 || !levels.contains(level)) {
                Refuse(fmt::format("building {} stands at level {}, which it does not have", id, level));
            }
        },
        Range(BuildingId::HenHouse, BuildingId::Street));

    // The staff panel hires at level 1 and raises a worker one level at a time, up to the top level.
    // The workers are those of a new game's list.
    List<int>(
        SaveKey::kWorkers, defaults.PuGongStr, TableIds(typeid(Staff)),
        [](int id, int level) {
            if (level < 0 || level > kTopWorkerLevel) {
                Refuse(
                    fmt::format("worker {} stands at level {}, outside 0 to {}", id, level, kTopWorkerLevel));
            }
        },
        IdsOf<int>(SaveKey::kWorkers, defaults.PuGongStr));

    // A slot holds what a hen laid or an egg hatched into, both from the tables, and a spell only over them.
    List<FieldSlot>(
        SaveKey::kField, defaults.FuHuaChiStr, Range(0, kFieldSlots - 1),
        [](int id, const FieldSlot& slot) {
            const bool known = slot.content == 0 || (slot.IsChick() && InTable<Chick>(slot.content)) ||
                               (slot.IsEgg() && InTable<Egg>(slot.content));
            if (!known) {
                Refuse(fmt::format("slot {} holds {}, which is no egg or chick", id, slot.content));
            }
            if (slot.spell != 0 && (slot.content == 0 || !InTable<Spell>(slot.spell))) {
                Refuse(fmt::format("slot {} holds spell {}, which cannot be there", id, slot.spell));
            }
        },
        {});

    // Hens come from the tables; placing one takes a free nest that the hen house has (its levels offer no
    // more nests than it has, which the tables' check makes sure of), and selling her or taking her off frees
    // it.
    std::set<int> nests;
    List<WarehouseSlot>(
        SaveKey::kWarehouse, defaults.YGCangKuStr, Range(1, kWarehouseSlots),
        [&](int id, const WarehouseSlot& slot) {
            if (slot.hen != 0 && !InTable<Chicken>(slot.hen)) {
                Refuse(fmt::format("slot {} holds hen {}, which is no hen", id, slot.hen));
            }
            if (slot.nest < 0 || slot.nest > kNestCount) {
                Refuse(fmt::format("slot {} names nest {}, which does not exist", id, slot.nest));
            }
            if (slot.hen == 0 && slot.nest != 0) {
                Refuse(fmt::format("slot {} has no hen but sits on nest {}", id, slot.nest));
            }
            if (slot.IsPlaced() && !nests.insert(slot.nest).second) {
                Refuse(fmt::format("two hens sit on nest {}", slot.nest));
            }
        },
        {});
}

}  // namespace

bool IsSound() {
    Checked& checked = engine::PerRun<Checked>();
    // Damage that was met already, on the way to the check, has been named.
    if (!checked.done && !SaveStore::IsDamaged()) {
        checked.done = true;
        try {
            CheckNumbers();
            CheckDailyLists();
            CheckPossessions();
            CheckSoundSettings();
        } catch (const std::exception& error) {
            // Only a damaged value stops the game; a table that cannot be read shows in its own way.
            Log::Error(error);
        }
    }
    return !SaveStore::IsDamaged();
}

}  // namespace OrvModel::SaveCheck
