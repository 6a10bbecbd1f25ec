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
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/engine.h"

namespace OrvModel::SaveCheck {
namespace {

/// Nests are counted from 1; the hen house has no more.
constexpr int kNests = 8;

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

int Number(const char* key, int fallback, int lowest) {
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

/// Whether a list must hold a record for every id, or may hold fewer, as a save written by hand may.
enum class Records { All, Some };

/// Parses a saved list and checks that its records are among `ids`, or exactly those, then each record with
/// `check`.
template <class Value, class Check>
void List(const char* key, const std::string& fallback, const std::set<int>& ids, Check check,
          Records needed = Records::All) {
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
        for (const int id : ids) {
            if (needed == Records::All && !records.contains(id)) {
                Refuse(fmt::format("record {} is missing", id));
            }
        }
    });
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

void CheckNumbers() {
    const DataHelper::Fields defaults;
    Number(SaveKey::kCoins, defaults.Glob, 0);
    Number(SaveKey::kPiggyBank, defaults.CQGMongy, 0);
    Number(SaveKey::kShopOpened, defaults.IsFristShop, 0);
    Number(SaveKey::kBuildingsOpened, defaults.IsFristZhuangShi, 0);
    Number(SaveKey::kTalkOrders, defaults.TalkTaskDans, 0);
    Number(SaveKey::kRichCustomerOrders, defaults.TuHaoDans, 0);
    Number(SaveKey::kWorkerOrders, defaults.PuGongDans, 0);
    Number(SaveKey::kStartedBefore, defaults.IsAgoLogin, 0);
    OneOf(SaveKey::kTutorial, static_cast<int>(TutorialState::Running),
          {static_cast<int>(TutorialState::Running), static_cast<int>(TutorialState::Done)});

    const int days = Number(SaveKey::kDaysPlayed, defaults.IsFristLogin, DataHelper::kNeverStarted);
    SaveStore::Parse(SaveKey::kDaysPlayed, [&] {
        if (days == 0) {
            Refuse("0 days is neither a new game nor one that was started");
        }
    });
    const std::string lastStart = Text(SaveKey::kLastStart, defaults.Time);
    SaveStore::Parse(SaveKey::kLastStart, [&] {
        // A game that was never started has no date yet; any other needs one.
        if (lastStart.empty() && days == DataHelper::kNeverStarted) {
            return;
        }
        const std::vector<int> date = PackedText::ParseInts(lastStart, '_', 3);
        if (date.size() != 3 || date[0] < 1 || date[1] < 1 || date[1] > 12 || date[2] < 1 || date[2] > 31) {
            Refuse(fmt::format("\"{}\" is no date", lastStart));
        }
    });
    const int signInDay = Number(SaveKey::kSignInDay, PackedText::ParseInt(defaults.QDBJ), 0);
    SaveStore::Parse(SaveKey::kSignInDay, [&] {
        if (signInDay > 31) {
            Refuse(fmt::format("{} is no day of a month", signInDay));
        }
    });
    SaveStore::Parse(SaveKey::kSwitches, [&] {
        const std::string text =
            Text(SaveKey::kSwitches, fmt::format("{}|{}", defaults.IsOpenSound, defaults.IsZhenDong));
        const std::vector<int> switches = PackedText::ParseInts(text, PackedText::kEntrySeparator, 2);
        if (switches.size() != 2) {
            Refuse(fmt::format("\"{}\" is not two switches", text));
        }
        for (std::size_t i = 0; i < switches.size(); ++i) {
            Flag(static_cast<int>(i) + 1, switches[i]);
        }
    });
}

void CheckDailyLists() {
    const DataHelper::Fields defaults;
    List<std::string>(SaveKey::kSignInFlags, defaults.QDJLStr, Range(1, 3),
                      [](int id, const std::string& flag) {
                          if (flag != "0" && flag != "1") {
                              Refuse(fmt::format("day {} holds \"{}\", not 0 or 1", id, flag));
                          }
                      });
    List<int>(SaveKey::kBoxes, defaults.ShopBuyWeiStr, TableIds(typeid(ChickenShop)), Flag);

    // Each refresh of the day has its price in every box.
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
    for (const char* name : {"MusicMute", "SoundMute"}) {
        const std::string key = Define::Current().GameName + name;
        SaveStore::Parse(key, [&] {
            const int muted = engine::GetPreferences().GetInt(key, 0);
            if (muted != 0 && muted != 1) {
                Refuse(fmt::format("{} is neither muted (1) nor not (0)", muted));
            }
        });
    }
    for (const std::string_view name : {kMusicVolume, kSoundVolume}) {
        const std::string key = fmt::format("{}_{}", engine::kApplicationId, name);
        SaveStore::Parse(key, [&] {
            const std::string text = SaveStore::Read(key, "1");
            const float volume = PackedText::ParseFloat(text);
            if (!(volume >= 0 && volume <= 1)) {
                Refuse(fmt::format("{} is no volume between 0 and 1", text));
            }
        });
    }
}

void CheckPossessions() {
    const DataHelper::Fields defaults;
    List<TaskProgress>(SaveKey::kTasks, defaults.MainTaskStr, TableIds(typeid(Maintask)),
                       [](int id, const TaskProgress& task) {
                           if (task.progress < 0) {
                               Refuse(fmt::format("task {} has a progress below 0", id));
                           }
                           if (task.state < TaskState::Locked || task.state > TaskState::Claimed) {
                               Refuse(fmt::format("task {} is in no known state", id));
                           }
                       });

    int unlocked = 0;
    List<int>(SaveKey::kRecipes, defaults.MenuStr, TableIds(typeid(Menu)), [&](int id, int value) {
        Flag(id, value);
        unlocked += value;
    });
    SaveStore::Parse(SaveKey::kRecipes, [&] {
        if (unlocked == 0) {
            Refuse("every recipe is locked, so no customer could order");
        }
    });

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
        });

    List<int>(SaveKey::kWorkers, defaults.PuGongStr, TableIds(typeid(Staff)), [](int id, int level) {
        const int top = GetConfig<Staff>(id)->Limit;
        if (level < 0 || level > top) {
            Refuse(fmt::format("worker {} stands at level {}, outside 0 to {}", id, level, top));
        }
    });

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
        Records::Some);

    std::set<int> nests;
    List<WarehouseSlot>(
        SaveKey::kWarehouse, defaults.YGCangKuStr, Range(1, kWarehouseSlots),
        [&](int id, const WarehouseSlot& slot) {
            if (slot.hen != 0 && !InTable<Chicken>(slot.hen)) {
                Refuse(fmt::format("slot {} holds hen {}, which is no hen", id, slot.hen));
            }
            if (slot.nest < 0 || slot.nest > kNests) {
                Refuse(fmt::format("slot {} names nest {}, which does not exist", id, slot.nest));
            }
            if (slot.hen == 0 && slot.nest != 0) {
                Refuse(fmt::format("slot {} has no hen but sits on nest {}", id, slot.nest));
            }
            if (slot.IsPlaced() && !nests.insert(slot.nest).second) {
                Refuse(fmt::format("two hens sit on nest {}", slot.nest));
            }
        },
        Records::Some);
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
