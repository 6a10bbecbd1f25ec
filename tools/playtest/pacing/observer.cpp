/*
 * Measures how a game goes by looking at its state after a frame. While there is a shop, `Look`
 * counts orders on each call and, about once a second, times the lulls between novelties and the
 * milestones. `TakeStock` compares the save with what has been seen before; a first sighting goes
 * into the diary and ends the running lull.
 */
#include "playtest/pacing/observer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "data/config/config.h"
#include "data/config/constants.h"
#include "data/save/saved_game.h"
#include "shop/controller/game_mode_component.h"

namespace playtest::pacing {
namespace {

using namespace OrvModel;

/// Shorter than it takes a player to buy or claim anything.
constexpr double kSurveySeconds = 1;
/// Lulls as long as this are written into the diary.
constexpr double kNotableLullSeconds = 2 * 60;

std::string Describe(const autoplay::Offer& offer) {
    using Kind = autoplay::Offer::Kind;
    switch (offer.kind) {
        case Kind::Box:
            return fmt::format("box {}", offer.id);
        case Kind::Recipe:
            return fmt::format("recipe {}", offer.id);
        case Kind::Worker:
            return fmt::format("worker {} at level {}", offer.id, offer.level);
        case Kind::Building:
            return fmt::format("building {} at level {}", offer.id, offer.level);
    }
    return "an offer";
}

}  // namespace

void Observer::Look(double now) {
    now_ = now;
    if (const auto shop = FindShop(); !shop || !shop->tuHaoClass) {
        // Forgets the last number seen, so that the next shop's first order counts even if its
        // number is lower.
        lastCustomer_ = 0;
        return;
    }
    CountOrders();
    if (now_ - lastSurvey_ >= kSurveySeconds) {
        lastSurvey_ = now_;
        TimeLulls();
        TimeMilestones();
    }
}

void Observer::CountOrders() {
    const auto shop = FindShop();
    if (shop->GuKeId <= lastCustomer_) {
        return;
    }
    lastCustomer_ = shop->GuKeId;
    const bool isRefused = !shop->CurMenu;
    if (isRefused) {
        Note("an order is refused");
    }
    if (now_ >= Pacing::kWarmUpSeconds) {
        ++pacing_.orders;
        pacing_.refusals += isRefused ? 1 : 0;
    }
}

void Observer::TimeLulls() {
    if (now_ > Pacing::kOpeningSeconds) {
        return;
    }
    // Measured before a novelty below can reset it, so that a lull counts at its full length, and
    // one that never ends counts too.
    pacing_.longestLull = std::max(pacing_.longestLull, now_ - lastNovelty_);

    const int task = UnitFactory::State().CurMainTaskId;
    // The exchange runs only for a claimable task, so each task ends a lull once, however long it
    // stays unclaimed.
    if (autoplay::IsTaskClaimable() && std::exchange(lastClaimable_, task) != task) {
        EndLull(fmt::format("task {} can be claimed", task));
    }
    for (const autoplay::Offer& offer : autoplay::CurrentOffers()) {
        // The same boxes at a higher price are nothing new.
        const bool isRestock = offer.kind == autoplay::Offer::Kind::Box && offer.level > 0;
        // The insertion comes last: an offer still too dear must not be remembered, or it would
        // end no lull later.
        if (!isRestock && offer.price <= DataHelper::State().Glob && afforded_.insert(offer).second) {
            EndLull(fmt::format("{} can be afforded", Describe(offer)));
        }
    }
}

void Observer::EndLull(const std::string& novelty) {
    // Of several novelties in one survey only the first can be noted here, as it resets the lull.
    if (now_ - lastNovelty_ >= kNotableLullSeconds) {
        Note(fmt::format("after a lull of {}, {}", FormatTime(now_ - lastNovelty_), novelty));
    }
    lastNovelty_ = now_;
}

void Observer::TimeMilestones() {
    if (!pacing_.tutorialEnd && !UnitFactory::IsTutorialRunning()) {
        pacing_.tutorialEnd = now_;
        Note("the tutorial ends");
    }
    if (!pacing_.lastTaskClaimed) {
        // Overwritten until the claim, so it ends as the day of the claim, or the last day seen if
        // there is none.
        pacing_.lastTaskDay = DataHelper::State().IsFristLogin;
        if (UnitFactory::State().CurMainTaskId > ConstantInt(ConstantId::LastMainTask)) {
            pacing_.lastTaskClaimed = now_;
        }
    }
    // `TakeStock` must stay on the left, since it also writes the diary and has to run after
    // completion too.
    if (TakeStock() && !pacing_.completed) {
        pacing_.completed = now_;
        pacing_.completedDay = DataHelper::State().IsFristLogin;
    }
}

bool Observer::TakeStock() {
    const UnitFactory::Fields& save = UnitFactory::State();
    bool hasAll = true;
    const auto check = [&](bool has, bool isTop, const std::string& what) {
        if (has && gained_.insert(what).second) {
            Note(what);
            // Buying what it could afford before is still something new for the player.
            EndLull(what);
        }
        hasAll = hasAll && isTop;
    };

    // Tasks do not hold back completion, hence the `true`; an id of 12 is noted as task 11
    // claimed.
    check(save.CurMainTaskId > TaskId::OwnHen, true, fmt::format("task {} claimed", save.CurMainTaskId - 1));
    for (const auto& [id, unlocked] : save.MenuDic) {
        check(unlocked != 0, unlocked != 0, fmt::format("recipe {}", id));
    }
    // Relies on hens being numbered from 1 without gaps.
    for (int hen = 1; GetConfig<Chicken>(hen); ++hen) {
        const bool owns =
            std::ranges::any_of(save.MyCangKuDic, [hen](const auto& slot) { return slot.second.hen == hen; });
        check(owns, owns, fmt::format("hen {}", hen));
    }
    for (const auto& [id, level] : save.PuGongDic) {
        check(level > 0, level >= kTopWorkerLevel, fmt::format("worker {} at level {}", id, level));
    }
    for (const auto& [id, level] : save.MyBuildDic) {
        // With three levels listed, a building is at its top at level 3.
        check(true, level >= std::ssize(UnitFactory::LevelsOfBuilding(id)),
              fmt::format("building {} at level {}", id, level));
    }
    return hasAll;
}

void Observer::Note(const std::string& what) const {
    // An empty diary is allowed, and calling one would throw.
    if (diary_) {
        diary_(fmt::format("{} {:7} coins  {}", FormatTime(now_), DataHelper::State().Glob, what));
    }
}

}  // namespace playtest::pacing
