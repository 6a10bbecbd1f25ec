/*
 * Brings the set-up of the views together: the awake systems of two framework types, the
 * registration function of each group of views, and the opener that the shop uses. Behaviours go
 * into a separate registry, each under a name.
 */
#include "ui/registration.h"

#include "core/events/code_module.h"
#include "engine/assets/behaviour_registry.h"
#include "ui/framework/panel_config.h"
#include "ui/framework/pointer_event_listener.h"
#include "ui/framework/ui_component.h"
#include "ui/login/registration.h"
#include "ui/main_view/main_view_registration.h"
#include "ui/notices/registration.h"
#include "ui/shop_view_opener.h"
#include "ui/sign_in/registration.h"
#include "ui/special_events/registration.h"
#include "ui/tutorial/registration.h"

namespace OrvModel {

void RegisterUi(CodeModule& module) {
    module.AddAwake<UI>("UiAwakeSystem", &UI::Awake);
    module.AddAwake<UIComponent>("UIComponentAwakeSystem", &UIComponent::Awake);
    RegisterLoginView(module);
    RegisterMainView(module);
    RegisterSignInView(module);
    RegisterNoticeViews(module);
    RegisterSpecialEventViews(module);
    RegisterTutorialView(module);
    // The shop knows this object only as ShopViews, which spares it from including the headers of
    // the views.
    InstallShopViews(std::make_shared<ShopViewOpener>());
}

void RegisterUiBehaviours(engine::BehaviourRegistry& behaviours) {
    behaviours.Add<PanelConfig>("PanelConfig");
    behaviours.Add<PointerEventListener>("PointerEventListener");
}

}  // namespace OrvModel
