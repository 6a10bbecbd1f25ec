#pragma once

#include "ui/main_view/floating_texts.h"
#include "ui/main_view/order_bubbles.h"
#include "ui/main_view/order_panel.h"
#include "ui/main_view/piggy_bank.h"
#include "ui/main_view/sell_all_box.h"
#include "ui/main_view/settings_panel.h"
#include "ui/main_view/shop_overlay.h"
#include "ui/main_view/task_panel.h"
#include "ui/main_view/tip_banner.h"
#include "ui/main_view/video_rewards.h"
#include "ui/panels/blind_box_panel.h"
#include "ui/panels/buildings_panel.h"
#include "ui/panels/recipes_panel.h"
#include "ui/panels/staff/staff_panel.h"

namespace OrvModel {

class UIMainGameViewComponent;

/// What the main view is made of. Its component owns this. Each part finds and binds its own widgets when it
/// is constructed, and must not call on the other parts until all are.
struct MainViewParts {
    MainViewParts(UIMainGameViewComponent& view, const engine::ObjectHandle& hud);

    PiggyBank piggyBank;
    OrderPanel order;
    OrderBubbles bubbles;
    FloatingTexts floatingTexts;
    TipBanner tip;
    SellAllBox sellAll;
    ShopOverlay overlay;
    StaffPanel staff;
    BlindBoxPanel blindBoxes;
    BuildingsPanel buildings;
    RecipesPanel recipes;
    TaskPanel task;
    SettingsPanel settings;
    VideoRewards video;
};

}  // namespace OrvModel
