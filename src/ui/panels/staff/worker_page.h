#pragma once

#include <functional>
#include <string>

#include "data/config/config.h"
#include "ui/main_view/main_view_shell.h"
#include "ui/panels/staff/detail_frame.h"

namespace OrvModel {

/// The staff panel's page about one worker, where the player hires ("gu yong") him or buys his next level.
class WorkerPage {
public:
    WorkerPage(MainViewShell& shell, DetailFrame& frame, std::function<void()> onLevelRaised);
    WorkerPage(const WorkerPage&) = delete;

    /// A level of 0 is a worker not yet hired.
    void OpenXQJiPuGongView(const Record<Staff>& worker, int level);
    /// Takes him from `level` to the next, if the player can pay.
    void GuYongPuGong(const std::string& name, int id, int level, int price);

private:
    MainViewShell& shell_;
    DetailFrame& frame_;
    std::function<void()> onLevelRaised_;

    TextHandle yg_twoNameTxt;
    TextHandle yg_twoJianJieTxt;
    /// His level.
    TextHandle yg_two_spellTxt;
    ImageHandle yg_two_iconImage;
    ButtonHandle xqk_puGongBtn;
    /// The price on that button.
    TextHandle xqk_gyTxt;
    engine::ObjectHandle xqk_maxLevelObj;
};

}  // namespace OrvModel
