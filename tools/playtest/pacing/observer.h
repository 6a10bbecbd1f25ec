#pragma once

#include <functional>
#include <set>
#include <string>

#include "playtest/autoplay/offers.h"
#include "playtest/pacing/pacing.h"

namespace playtest::pacing {

/// Is told, in a line, of each thing gained and each order refused.
using Diary = std::function<void(const std::string&)>;

/// Looks at a game after each of its frames, through all its restarts, and keeps its `Pacing`. It knows
/// nothing of who plays.
class Observer {
public:
    explicit Observer(Diary diary) : diary_(std::move(diary)) {}

    void Look(double now);
    const Pacing& Result() const { return pacing_; }

private:
    void CountOrders();
    void TimeLulls();
    /// Something new can be afforded or claimed.
    void EndLull(const std::string& novelty);
    void TimeMilestones();
    /// Writes what is new into the diary. True when nothing is left to gain.
    bool TakeStock();
    void Note(const std::string& what) const;

    Diary diary_;
    Pacing pacing_;
    double now_ = 0;
    double lastSurvey_ = 0;
    int lastCustomer_ = 0;
    int lastClaimable_ = 0;
    double lastNovelty_ = 0;
    std::set<autoplay::Offer> afforded_;
    std::set<std::string> gained_;
};

}  // namespace playtest::pacing
