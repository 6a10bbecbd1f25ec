#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/components/entity.h"
#include "data/config/config.h"
#include "data/save/data_helper.h"
#include "data/save/save_keys.h"
#include "data/save/saved_game.h"
#include "playtest/driver.h"
#include "playtest/starts.h"
#include "shop/controller/game_mode_component.h"
#include "shop/farm/chick_mode.h"
#include "shop/farm/egg_mode.h"

namespace OrvModel {

using Prefs = std::vector<std::pair<std::string, std::string>>;

/// The shop and its parts, once the game has been entered.
inline GameModeComponent& Shop() {
    return *FindShop();
}
inline StaffMng& Farm() {
    return *Shop().m_staffMng;
}
inline GuKeMng& Customers() {
    return *Shop().m_guKeMng;
}
inline int Coins() {
    return DataHelper::State().Glob;
}

/// The live chicks as (kind, spell), each with how many there are.
inline std::map<std::pair<int, int>, int> ChicksWhere(bool (*which)(const ChickMode&)) {
    std::map<std::pair<int, int>, int> found;
    for (const auto& [onlyId, chick] : Farm().ChickModeDic) {
        if (which(*chick)) {
            ++found[{chick->CurCickConfig->Id, chick->SpellId}];
        }
    }
    return found;
}

/// What a field holds, as (kind, spell) of each egg or chick, sorted: which slot holds which is not compared.
using FieldContents = std::vector<std::pair<int, int>>;

inline FieldContents Sorted(FieldContents contents) {
    std::ranges::sort(contents);
    return contents;
}

/// The saved field, each filled slot as (content, spell).
inline FieldContents SavedField() {
    FieldContents filled;
    for (const auto& [number, slot] : UnitFactory::State().FuHuaChiDic) {
        if (slot.content != 0) {
            filled.emplace_back(slot.content, slot.spell);
        }
    }
    return Sorted(std::move(filled));
}

/// A dish of this recipe that no table holds.
inline Record<Menu> Dish(std::string materials, int price = 100) {
    Menu menu;
    menu.Id = 1;
    menu.Materials = std::move(materials);
    menu.Price = price;
    return {std::make_shared<const Menu>(std::move(menu)), 1};
}

/// The running shop of a settled player, with what a test puts into its hatching field. No customer comes in
/// unless the test lets them, and no special event interrupts it.
class ShopTest : public testing::Test {
protected:
    void TearDown() override {
        if (game) {
            EXPECT_EQ(game->TakeErrors(), 0);
        }
    }

    void Open(const std::vector<playtest::Occupant>& field = {}, const Prefs& prefs = {},
              std::string_view start = "settled") {
        playtest::Options options = playtest::StartingFrom(start);
        options.prefs.emplace_back(SaveKey::kField, playtest::FieldOf(field));
        options.prefs.insert(options.prefs.end(), prefs.begin(), prefs.end());
        game.emplace(options);
        Enter();
    }

    /// Also after a restart.
    void Enter() {
        playtest::EnterShop(*game);
        Customers().IsYingYe = false;
        Shop().t_teShuEvent = false;
        game->Wait(0.1);
    }

    std::optional<playtest::Driver> game;
};

}  // namespace OrvModel
