/*
 * Registers the tutorial's start-up functions and sends NoviciateViewTalkEvent, with the number of
 * the wanted line, through ShowView to ShowInfo.
 */
#include "ui/tutorial/registration.h"

#include "core/events/code_module.h"
#include "core/events/event_id_type.h"
#include "ui/framework/views.h"
#include "ui/tutorial/ui_noviciate_event.h"

namespace OrvModel {

void RegisterTutorialView(CodeModule& module) {
    using View = UINoviciateEvent;
    module.AddAwake<View>("UINoviciateEventComponentAwakeSystem", &View::Awake);
    module.AddStart<View>("UINoviciateEventComponentStartSystem", &NothingToStart<View>);
    module.AddEvent(EventIdType::NoviciateViewTalkEvent, &ShowView<View>, &View::ShowInfo);
}

}  // namespace OrvModel
