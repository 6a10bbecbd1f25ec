/*
 * Plays the game turn by turn until the time is up. A turn clears a dialogue or panel, else runs
 * one errand, else does a chore. Only chores and errands that changed the save count as success,
 * and too long without success throws.
 */
#include "playtest/autoplay/player.h"

#include <fmt/core.h>

#include "data/save/saved_game.h"
#include "playtest/autoplay/chores.h"
#include "playtest/autoplay/dialogues.h"
#include "playtest/autoplay/wishes.h"
#include "playtest/driver.h"

namespace playtest::autoplay {
namespace {

using namespace OrvModel;

/// Far longer than the longest dialogue.
constexpr double kPatienceSeconds = 180;

/// Every errand that works changes one of these.
std::string Possessions() {
    const DataHelper::Fields& save = DataHelper::State();
    return save.MainTaskStr + save.YGCangKuStr + save.MenuStr + save.PuGongStr + save.ChickenBuildStr;
}

}  // namespace

void Player::Play(double seconds) {
    driver_.RequireRunning();
    const double end = driver_.Seconds() + seconds;
    while (driver_.Seconds() < end) {
        if (TakeTurn()) {
            // Measured in the driver's seconds, after the turn, so a slow errand that worked does
            // not eat into the patience.
            lastSuccess_ = driver_.Seconds();
        } else if (driver_.Seconds() - lastSuccess_ > kPatienceSeconds) {
            throw Failure(fmt::format("the player has been stuck since second {:.0f}: {}", lastSuccess_,
                                      hand_.LastObstacle()));
        }
    }
}

bool Player::TakeTurn() {
    if (AnswerDialogue(hand_) || errands_.CloseOne()) {
        return false;
    }
    const std::string before = Possessions();
    if (!RunErrand()) {
        DoChore(hand_);
        return true;
    }
    // An errand may fail silently; comparing the save before and after tells whether it worked.
    return Possessions() != before;
}

bool Player::RunErrand() {
    // The tutorial asks for a hen on the nest and for nothing else.
    const bool isFree = !UnitFactory::IsTutorialRunning();
    if (isFree && IsTaskClaimable()) {
        errands_.ClaimTask();
    } else if (const std::optional<HenMove> move = Flock().NextMove()) {
        errands_.Move(*move);
    } else if (const auto wish = NextWish(); isFree && wish && wish->price <= DataHelper::State().Glob) {
        // A wish that is still too dear runs no errand, so the player does chores while the coins
        // add up.
        errands_.Buy(*wish);
    } else {
        return false;
    }
    return true;
}

}  // namespace playtest::autoplay
