/*
 * Draws an id by weight and tests which hens are owned, reading the tables and the warehouse
 * without changing them.
 */
#include "ui/panels/hen_rules.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/helpers/random_helper.h"
#include "core/helpers/saturate.h"
#include "data/config/config.h"
#include "data/save/unit_factory_state.h"

namespace OrvModel {

int DrawByWeight(const std::vector<IdAmount>& weights) {
    int total = 0;
    for (const IdAmount& entry : weights) {
        total = SaturateAdd(total, entry.amount);
    }
    // The roll is walked through the weights: with 20, 30 and 50, a roll of 45 passes the first,
    // leaving 25, and falls within the 30 of the second.
    int roll = RandomHelper::RandomNumber(0, total);
    for (const auto& [id, weight] : weights) {
        if (roll < weight) {
            return id;
        }
        roll -= weight;
    }
    throw std::invalid_argument("the weights of a draw must add up to more than 0");
}

bool OwnsHensLike(const std::vector<int>& wanted) {
    // A set of hen ids, so two of the same hen count once. An empty `wanted` is met by any
    // warehouse.
    std::set<int> matches;
    for (const auto& [number, slot] : UnitFactory::State().MyCangKuDic) {
        if (!slot.HasHen()) {
            continue;
        }
        const int kind = GetConfig<Chicken>(slot.hen)->Type;
        if (std::ranges::any_of(wanted, [kind](int id) { return GetConfig<Chicken>(id)->Type == kind; })) {
            matches.insert(slot.hen);
        }
    }
    return matches.size() >= wanted.size();
}

}  // namespace OrvModel
