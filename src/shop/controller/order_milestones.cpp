/*
 * Advances two saved counters by one per finished order, saves them, and requests a talk on the
 * order that brings a counter to a milestone.
 */
#include "shop/controller/order_milestones.h"

#include "data/save/saved_game.h"
#include "shop/tutorial_talk.h"

namespace OrvModel {
namespace {

constexpr int kManyOrders = 36;
constexpr int kLastCountedOrder = 50;

}  // namespace

void CountFinishedOrder() {
    if (UnitFactory::IsTutorialRunning()) {
        RequestTalk(TutorialTalk::FirstDish);
    }

    DataHelper::Fields& saved = DataHelper::State();
    // The eighth order raises 7 to 8 and requests the talk; from the ninth on this test fails, so
    // the talk is not repeated.
    if (saved.TuHaoDans < kOrdersForRichCustomer) {
        ++saved.TuHaoDans;
        UnitFactory::SetTuHaoDans();
        if (saved.TuHaoDans == kOrdersForRichCustomer) {
            RequestTalk(TutorialTalk::RichCustomer);
        }
    }
    if (saved.TalkTaskDans < kLastCountedOrder) {
        ++saved.TalkTaskDans;
        UnitFactory::SetTalkTaskDans();
        if (saved.TalkTaskDans == kManyOrders) {
            RequestTalk(TutorialTalk::ManyOrders);
        } else if (saved.TalkTaskDans == kLastCountedOrder) {
            RequestTalk(TutorialTalk::LastCountedOrder);
        }
    }
}

}  // namespace OrvModel
