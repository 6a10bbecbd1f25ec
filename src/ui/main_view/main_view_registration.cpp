/*
 * Connects the main view to the rest of the game by listing its systems and event handlers. Most
 * events are given as a locator and a method: the locator finds the view or one of its parts, and
 * the method is called on that. An event that concerns the shop as well goes through a free
 * function instead.
 */
#include "ui/main_view/main_view_registration.h"

#include "core/events/code_module.h"
#include "shop/controller/game_mode_component.h"
#include "ui/framework/views.h"
#include "ui/main_view/main_view_parts.h"
#include "ui/main_view/ui_main_game_view_component.h"

namespace OrvModel {
namespace {

using View = UIMainGameViewComponent;
using Parts = MainViewParts;

/// One part of the main view, which is created if it is missing.
template <auto part>
auto* Locate() {
    // The part is a template argument, so `Locate<&Parts::order>` is an ordinary function without
    // state, whose address can be listed before any view exists. It looks the part up at each
    // call, so no pointer to a part is kept here that could outlast the view.
    return &(GetView<View>()->Parts().*part);
}

// One arrival has two receivers: the board counts the chick down first, then the shop is told, if
// there is one. The shop gets only the kind of chick and not the spell.
void UpdateMenuEvent(int chickId, int spellId) {
    Locate<&Parts::order>()->UpdateMenuEvent(chickId, spellId);
    if (const Ref<GameModeComponent> shop = FindShop()) {
        shop->UpdateMenuEvent(chickId);
    }
}

}  // namespace

void RegisterMainView(CodeModule& module) {
    module.AddAwake<View>("UIMainGameViewComponentAwakeSystem", &View::Awake);
    module.AddStart<View>("UIMainGameViewComponentStartSystem", &View::Start);
    module.AddUpdate<View>("UIMainGameViewComponentUpdateSystem", &View::Update);
    module.AddLateUpdate<View>("UIMainGameViewComponentLateUpdateSystem", &View::LateUpdate);

    // These constants hold the functions themselves, not their results, so listing the handlers
    // below fetches no view here.
    constexpr auto view = &GetView<View>;
    constexpr auto overlay = &Locate<&Parts::overlay>;
    constexpr auto piggyBank = &Locate<&Parts::piggyBank>;
    constexpr auto bubbles = &Locate<&Parts::bubbles>;
    constexpr auto order = &Locate<&Parts::order>;
    constexpr auto task = &Locate<&Parts::task>;
    constexpr auto floatingTexts = &Locate<&Parts::floatingTexts>;
    constexpr auto sellAll = &Locate<&Parts::sellAll>;
    constexpr auto video = &Locate<&Parts::video>;
    constexpr auto staff = &Locate<&Parts::staff>;

    // The only event entry with a name of its own. It differs from both the event id and the
    // method.
    module.AddEvent("ShowEnlistNpcEvent", EventIdType::ShowAddFuHaoJiWoEvent, overlay,
                    &ShopOverlay::ShowAddFuHaoJiWoEvent);
    module.AddEvent(EventIdType::SetPigObjEvent, overlay, &ShopOverlay::SetPigObjEvent);
    module.AddEvent(EventIdType::SetCunQianGuanEvent, piggyBank, &PiggyBank::SetCunQianGuanEvent);
    module.AddEvent(EventIdType::UpdateJiWoPosEvent, overlay, &ShopOverlay::UpdateJiWoPosEvent);
    module.AddEvent(EventIdType::SetQiPaoEvent, bubbles, &OrderBubbles::SetQiPaoEvent);
    module.AddEvent(EventIdType::HidQiPaoEvent, bubbles, &OrderBubbles::HidQiPaoEvent);
    module.AddEvent(EventIdType::CleanMenuShow, order, &OrderPanel::CleanMenuShow);
    module.AddEvent(EventIdType::MenuBadEvent, order, &OrderPanel::SetScaneMenu);
    module.AddEvent(EventIdType::UpdateMenuEvent, &UpdateMenuEvent);
    // Carries a change, not a new total: the piggy bank, for one, sends its whole content here to
    // be added to the coins.
    module.AddEvent(EventIdType::UpdateMoneyEvent, view, &View::UpdateGlobEvent);
    module.AddEvent(EventIdType::SetMainTaskEvent, task, &TaskPanel::SetMainTask);
    module.AddEvent(EventIdType::ShowMoneyText, floatingTexts, &FloatingTexts::ShowMoneyText);
    module.AddEvent(EventIdType::ShowCdText, floatingTexts, &FloatingTexts::ShowCdText);
    module.AddEvent(EventIdType::PlayMoneyFlyEvent, view, &View::PlayMoneyFly);
    module.AddEvent(EventIdType::ShowBigTanKuang, sellAll, &SellAllBox::ShowBigTanKuang);
    module.AddEvent(EventIdType::MuseClickUI, overlay, &ShopOverlay::MuseClickUI);
    module.AddEvent(EventIdType::ShowTiShiTxtEvent, video, &VideoRewards::ShowTiShiTxtEvent);
    module.AddEvent(EventIdType::OpenPuGongViewEvent, staff, &StaffPanel::OpenPuGongViewEvent);
}

}  // namespace OrvModel
