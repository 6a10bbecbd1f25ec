#include "ui/login/registration.h"

#include "core/events/code_module.h"
#include "core/events/event_id_type.h"
#include "ui/framework/views.h"
#include "ui/login/ui_login_view_component.h"

namespace OrvModel {

void RegisterLoginView(CodeModule& module) {
    using View = UILoginViewComponent;
    module.AddAwake<View>("UILoginViewComponentAwakeSystem", &View::Awake);
    module.AddStart<View>("UILoginViewComponentStartSystem", &View::Start);
    module.AddUpdate<View>("UILoginViewComponentUpdateSystem", &View::Update);
    module.AddEvent("CreateGameUI", EventIdType::InitSceneStart, [] { ShowView<View>(); });
}

}  // namespace OrvModel
