/*
 * Connects three notice views to the module, each driven in its own way: the scrolling lines by an
 * event, the toast by its Start, and the save notice by a check in each Update.
 */
#include "ui/notices/registration.h"

#include "core/events/code_module.h"
#include "core/events/event_id_type.h"
#include "ui/framework/views.h"
#include "ui/notices/ui_no_ads_component.h"
#include "ui/notices/ui_piao_zi_view_component.h"
#include "ui/notices/ui_save_notice_component.h"

namespace OrvModel {

void RegisterNoticeViews(CodeModule& module) {
    using Lines = UIPiaoZiViewComponent;
    module.AddAwake<Lines>("UIPiaoZiViewComponentAwakeSystem", &Lines::Awake);
    module.AddStart<Lines>("UIPiaoZiViewComponentStartSystem", &NothingToStart<Lines>);
    module.AddEvent(EventIdType::PiaoZiEvent, &GetView<Lines>, &Lines::PiaoZiEvent);

    using Toast = UINoAdsComponent;
    module.AddAwake<Toast>("UINoAdsComponentAwakeSystem", &Toast::Awake);
    // Starting the view is what plays the toast, as no event is bound to it here.
    module.AddStart<Toast>("UINoAdsComponentStartSystem", &Toast::Start);

    using SaveNotice = UISaveNoticeComponent;
    module.AddAwake<SaveNotice>("UISaveNoticeComponentAwakeSystem", &SaveNotice::Awake);
    module.AddStart<SaveNotice>("UISaveNoticeComponentStartSystem", &NothingToStart<SaveNotice>);
    // Damage and failing writes are polled, so without this system neither the panel nor the
    // banner would ever appear.
    module.AddUpdate<SaveNotice>("UISaveNoticeComponentUpdateSystem", &SaveNotice::Update);
    // From the title screen on, so that damage is shown wherever it is found.
    module.AddEvent("CreateSaveNotice", EventIdType::InitSceneStart, [] { ShowView<SaveNotice>(); });
}

}  // namespace OrvModel
