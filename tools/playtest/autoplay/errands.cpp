/*
 * Carries out purchases, hen moves and task claims by tapping through the panels as a player
 * would. An errand is a chain of taps in which each step needs the view that the one before
 * opened, so the order is fixed and the first failure ends the chain. Opening a panel may start a
 * dialogue, which Open answers before the errand goes on. CloseOne then takes down what was left
 * open, one box a call.
 */
#include "playtest/autoplay/errands.h"

#include <algorithm>
#include <string>

#include "data/config/config.h"
#include "data/save/saved_game.h"
#include "engine/ui/text.h"
#include "playtest/autoplay/dialogues.h"
#include "playtest/autoplay/hand.h"

namespace playtest::autoplay {
namespace {

using namespace OrvModel;

constexpr int kLongestIntroduction = 8;
/// To look over a panel, or to admire a new hen.
constexpr double kBrowsingSeconds = 1.5;

constexpr std::string_view kClaimButton = "UIGame/InfoView/maxObjBtn/lingQuBtn";

/// What closes each box and panel, the topmost first.
constexpr std::string_view kClosers[] = {
    "UIGame/tiShiView/tiBgBtn",
    "UIGame/SetView",
    "UIGame/ShopView/XiangQing/resultView",
    "UIGame/ShopView/XiangQing/okView",
    "UIGame/ShopView/closeBtn",
    "UIGame/YuanGongView/sellView",
    "UIGame/YuanGongView/jxqKuangBtn",
    "UIGame/YuanGongView/closeBtn",
    "UIGame/MenuView/tiaoJianBtn",
    "UIGame/MenuView/xingQingKuang",
    "UIGame/MenuView/closeBtn",
    "UIGame/ZhuanShiView/closeBtn",
    kClaimButton,  // The box of a finished task closes in no other way.
    "UIGame/InfoView/maxObjBtn",
};

/// The rows follow the warehouse's slots, which opening the panel renumbers.
int RowOf(const HenMove& move) {
    // A hen to rest is looked for among the placed slots, one to nest or sell among the others.
    // With hen 3 placed, then hen 5 and another hen 3 unplaced, resting hen 3 gives row 0 and
    // selling her gives row 2. Without a match the result is one past the last slot.
    const auto& slots = UnitFactory::State().MyCangKuDic;
    const auto found = std::ranges::find_if(slots, [&](const auto& entry) {
        return entry.second.hen == move.hen && entry.second.IsPlaced() == (move.kind == HenMove::Kind::Rest);
    });
    return static_cast<int>(found - slots.begin());
}

}  // namespace

bool Errands::ClaimTask() {
    return hand_.Tap("UIGame/InfoView/minObj") && hand_.Tap(kClaimButton);
}

bool Errands::Buy(const Offer& offer) {
    switch (offer.kind) {
        case Offer::Kind::Box:
            return BuyBox(offer);
        case Offer::Kind::Recipe:
            return UnlockRecipe(offer.id);
        case Offer::Kind::Worker:
            return RaiseWorker(offer.id);
        case Offer::Kind::Building:
            return RaiseBuilding(offer.id);
    }
    return false;
}

bool Errands::Move(const HenMove& move) {
    // The list is opened first because RowOf must see the slots as renumbered.
    if (!OpenHenList(move) ||
        !hand_.Tap(hand_.SeeRow("UIGame/YuanGongView/oneScrollView/Content", RowOf(move)))) {
        return false;
    }
    const std::string details = "UIGame/YuanGongView/jxqKuangBtn/one/";
    switch (move.kind) {
        case HenMove::Kind::Nest:
            return hand_.Tap(details + "upBtn");
        case HenMove::Kind::Rest:
            return hand_.Tap(details + "downBtn");
        case HenMove::Kind::Sell:
            return hand_.Tap(details + "sellBtn") && hand_.Tap("UIGame/YuanGongView/sellView/sellBtn");
    }
    return false;
}

bool Errands::CloseOne() {
    // The search ends at the first closer that takes the tap; one that is seen but cannot be
    // tapped gives way to the next.
    return std::ranges::any_of(kClosers, [this](std::string_view path) {
        const engine::ObjectHandle closer = hand_.See(path);
        return closer && hand_.TapFreePart(closer);
    });
}

bool Errands::BuyBox(const Offer& box) {
    // Offers count from 1 and rows from 0, so box 3 is tapped in row 2.
    const bool isBought = Open("shopBtn") &&
                          (!NeedsRefresh(box) || hand_.Tap("UIGame/ShopView/shuaXinBtn")) &&
                          hand_.Tap(hand_.SeeRow("UIGame/ShopView/Content", box.id - 1)) &&
                          hand_.Tap("UIGame/ShopView/okView/okBtn");
    hand_.Pause(kBrowsingSeconds);
    return isBought;
}

bool Errands::UnlockRecipe(int recipe) {
    return Open("caiDanBtn") && hand_.Tap(hand_.SeeRow("UIGame/MenuView/Content", recipe - 1)) &&
           hand_.Tap("UIGame/MenuView/xingQingKuang/okBtn");
}

bool Errands::RaiseWorker(int worker) {
    if (!Open("yuanGongBtn") || !hand_.Tap("UIGame/YuanGongView/puGongBtn")) {
        return false;
    }
    // The rows stand in the order of the levels that the workers had when the list was first drawn.
    for (int index = 0; const auto row = hand_.SeeRow("UIGame/YuanGongView/twoScrollView/Content", index);
         ++index) {
        // Names are compared because the id does not tell the worker's row. The loop ends at the
        // first index without a row.
        if (row->Find("name")->Get<engine::Text>()->text == GetConfig<Staff>(worker)->Name) {
            return hand_.Tap(row) && hand_.Tap("UIGame/YuanGongView/jxqKuangBtn/two/guYongBtn");
        }
    }
    return false;
}

bool Errands::RaiseBuilding(int building) {
    if (!Open("zhuangShiBtn")) {
        return false;
    }
    const engine::ObjectHandle row = hand_.SeeRow("UIGame/ZhuanShiView/Content", building - 1);
    return row && hand_.Tap(row->Find("upBtn"));
}

bool Errands::Open(std::string_view button) {
    if (!hand_.Tap("UIGame/InfoView/down/" + std::string(button))) {
        return false;
    }
    hand_.Pause(kBrowsingSeconds);
    // Ends early once nothing is left to answer; the bound keeps a view that never goes away from
    // holding the errand for ever.
    for (int line = 0; line < kLongestIntroduction && AnswerDialogue(hand_); ++line) {
    }
    return true;
}

bool Errands::OpenHenList(const HenMove& move) {
    if (move.kind == HenMove::Kind::Nest) {
        // A nest tapped in the yard opens the same list; when it cannot be tapped, the button of
        // the bottom bar serves instead.
        hand_.LookAt(ShopEnd::Yard);
        if (hand_.Tap("UIGame/InfoView/midJiWo/chieckItem[0]")) {
            return true;
        }
    }
    return Open("yuanGongBtn");
}

}  // namespace playtest::autoplay
