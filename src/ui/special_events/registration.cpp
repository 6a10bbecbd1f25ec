#include "ui/special_events/registration.h"

#include "core/events/code_module.h"
#include "core/events/event_id_type.h"
#include "ui/framework/views.h"
#include "ui/special_events/ui_dilogue_view_component.h"
#include "ui/special_events/ui_event_ui_component.h"
#include "ui/special_events/ui_talk_view_component.h"

namespace OrvModel {

void RegisterSpecialEventViews(CodeModule& module) {
    using Dialogue = UIDilogueViewComponent;
    module.AddAwake<Dialogue>("UIDilogueViewComponentAwakeSystem", &Dialogue::Awake);
    module.AddUpdate<Dialogue>("UIDilogueViewComponentUpdateSystem", &Dialogue::Update);

    module.AddAwake<UITalkViewComponent>("UITalkViewComponentAwakeSystem", &UITalkViewComponent::Awake);

    using Cards = UIEventUIComponent;
    module.AddAwake<Cards>("UIEventUIComponentAwakeSystem", &Cards::Awake);
    module.AddUpdate<Cards>("UIEventUIComponentUpdateSystem", &Cards::Update);
    module.AddEvent(EventIdType::ReCardShiBaiEvent, &GetView<Cards>, &Cards::HidQiPaoEvent);
}

}  // namespace OrvModel
