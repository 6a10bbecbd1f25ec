#pragma once

#include "core/events/event_system.h"
#include "core/game.h"

namespace OrvModel {

/// The lines of the `Xinshou` table at which the shop starts a talk.
enum class TutorialTalk {
    Welcome = 1,
    FirstHenPlaced = 10,
    FirstChick = 15,
    FirstDish = 25,
    RichCustomer = 32,
    ManyOrders = 42,
    LastCountedOrder = 50,
    StaffPanelClosed = 57,
    BuildingsOpened = 69,
    BoxShopOpened = 77,
};

inline void RequestTalk(TutorialTalk talk) {
    Game::EventSystem().Run(EventIdType::NoviciateViewTalkEvent, static_cast<int>(talk));
}

}  // namespace OrvModel
