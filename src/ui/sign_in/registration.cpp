/*
 * Registers the view's Awake and an empty start step, as the gifts are drawn by ShowQianDao when
 * the view is opened.
 */
#include "ui/sign_in/registration.h"

#include "core/events/code_module.h"
#include "ui/framework/views.h"
#include "ui/sign_in/ui_qian_dao_view_component.h"

namespace OrvModel {

void RegisterSignInView(CodeModule& module) {
    using View = UIQianDaoViewComponent;
    module.AddAwake<View>("UIQianDaoViewComponentAwakeSystem", &View::Awake);
    module.AddStart<View>("UIQianDaoViewComponentStartSystem", &NothingToStart<View>);
}

}  // namespace OrvModel
