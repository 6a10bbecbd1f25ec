#pragma once

#include "ui/main_view/main_view_shell.h"
#include "ui/panels/staff/detail_frame.h"
#include "ui/panels/staff/hen_list.h"
#include "ui/panels/staff/hen_page.h"
#include "ui/panels/staff/worker_list.h"
#include "ui/panels/staff/worker_page.h"

namespace OrvModel {

/// The main view's staff panel, with one tab for the hens ("sheng chan yuan", producers, or "scy") and one
/// for the workers ("pu gong", or "pg"). This class opens it, switches the tabs and reports to the tutorial;
/// each tab is a list, and a page that a tap on a row opens.
///
/// `weiId` is the nest whose "+" button was tapped, or 0. It chooses nothing: a hen goes to the lowest free
/// nest.
class StaffPanel {
public:
    StaffPanel(MainViewShell& shell, const engine::ObjectHandle& panel);
    StaffPanel(const StaffPanel&) = delete;

    /// Switches to a tab. The hens' tab also opens the panel.
    void ClickYuanGong(bool isScy, int weiId);
    /// The "+" button of a nest.
    void UpCYG(int weiId) { ClickYuanGong(true, weiId); }
    /// Opens it for the tutorial, which goes on when it is closed.
    void OpenPuGongViewEvent();
    /// Opens it on the tab that it was left on.
    void OpenYuanGongView(int weiId);
    void ClosePuGongView();

private:
    /// Shows the panel and draws the warehouse ("cang ku").
    void InitYuanGongCK(int weiId);
    void OnHenMoved();
    bool IsTutorialWaitingForHen() const;
    /// While the tutorial waits for a hen: the hand over the first row, or, once her page is open, over the
    /// button that puts her to work.
    void ShowLessonMarks();

    MainViewShell& shell_;
    engine::ObjectHandle panel_;
    /// The tutorial's hand over the first hen.
    engine::ObjectHandle xsyd_jiYuanGongBg;
    /// The tutorial's hand over her page's button.
    engine::ObjectHandle m_upMark;
    ButtonHandle yg_closeBgBtn;
    ButtonHandle yg_scyBtn;
    ImageHandle yg_scyBg;
    ButtonHandle yg_pgBtn;
    ImageHandle yg_pgBg;
    engine::ObjectHandle yg_oneScrollViewObj;
    engine::ObjectHandle yg_twoScrollViewObj;

    DetailFrame frame_;
    HenPage henPage_;
    HenList hens_;
    WorkerPage workerPage_;
    WorkerList workers_;

    /// The tutorial opened the panel.
    bool m_puGongNoviciate = false;
    /// The tutorial has seen a hen put to work.
    bool m_sxydIsClose = false;
};

}  // namespace OrvModel
