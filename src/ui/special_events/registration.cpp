/*
 * Tells the code module which functions of the three special-event views to run, and under which
 * system names. The choice dialogue and the card guess also register an update, because they count
 * down to their own hiding there; the talk has no Update to register.
 */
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
    module.AddStart<Dialogue>("UIDilogueViewComponentStartSystem", &NothingToStart<Dialogue>);
    module.AddUpdate<Dialogue>("UIDilogueViewComponentUpdateSystem", &Dialogue::Update);

    using Talk = UITalkViewComponent;
    module.AddAwake<Talk>("UITalkViewComponentAwakeSystem", &Talk::Awake);
    module.AddStart<Talk>("UITalkViewComponentStartSystem", &NothingToStart<Talk>);

    using Cards = UIEventUIComponent;
    module.AddAwake<Cards>("UIEventUIComponentAwakeSystem", &Cards::Awake);
    module.AddStart<Cards>("UIEventUIComponentStartSystem", &NothingToStart<Cards>);
    module.AddUpdate<Cards>("UIEventUIComponentUpdateSystem", &Cards::Update);
    // Handled by the view that GetView returns. The event's arguments are the two names that
    // HidQiPaoEvent words into the result.
    module.AddEvent(EventIdType::ReCardShiBaiEvent, &GetView<Cards>, &Cards::HidQiPaoEvent);
}

}  // namespace OrvModel
