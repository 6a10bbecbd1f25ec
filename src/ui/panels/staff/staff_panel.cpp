/*
 * Joins the two lists to their pages and keeps the tutorial's marks in step with them. A tapped
 * row opens its page, and a change made there comes back through a callback that redraws the list.
 * ShowLessonMarks works out both marks afresh from what is visible, so it has to run after a tab
 * switch and after a page opens or hides.
 */
#include "ui/panels/staff/staff_panel.h"

#include <functional>

#include "data/save/unit_factory_state.h"
#include "resources/asset_path_util.h"
#include "services/audio/sounds.h"
#include "shop/tutorial_talk.h"

namespace OrvModel {

// Members are built in the order of their declaration. frame_ must precede the pages, whose
// constructors look up its parts. The callbacks given to the two pages use lists that are built
// later, which works because they run only once the player acts.
StaffPanel::StaffPanel(MainViewShell& shell, const engine::ObjectHandle& panel)
    : shell_(shell),
      panel_(panel),
      xsyd_jiYuanGongBg(panel->Find("YinDaoUI")),
      yg_closeBgBtn(BindButton(panel, "closeBgBtn", [this] { ClosePuGongView(); })),
      yg_scyBtn(BindButton(panel, "shengChanYuanBtn", [this] { ClickYuanGong(true, 0); })),
      yg_scyBg(yg_scyBtn->Owner().Get<engine::Image>()),
      yg_pgBtn(BindButton(panel, "puGongBtn", [this] { ClickYuanGong(false, 0); })),
      yg_pgBg(yg_pgBtn->Owner().Get<engine::Image>()),
      yg_oneScrollViewObj(panel->Find("oneScrollView")),
      yg_twoScrollViewObj(panel->Find("twoScrollView")),
      frame_(panel),
      henPage_(shell, panel, frame_,
               {.onMoved = [this] { OnHenMoved(); }, .onSold = [this] { InitYuanGongCK(0); }}),
      hens_(yg_oneScrollViewObj,
            [this](const Record<Chicken>& chicken, int up, int weiId) {
                henPage_.OpenXQJiYuanGongView(chicken, up, weiId);
                ShowLessonMarks();
            }),
      workerPage_(shell, frame_, [this] { workers_.InitPuGong(); }),
      workers_(yg_twoScrollViewObj, std::bind_front(&WorkerPage::OpenXQJiPuGongView, &workerPage_)) {
    // Declared ahead of frame_, so it can be looked up only here, when the frame exists.
    m_upMark = frame_.HenPart()->Find("upMark");
    frame_.onHidden = [this] { ShowLessonMarks(); };
    BindButton(panel, "closeBtn", [this] { ClosePuGongView(); });
    shell.AddCoinText(panel->Find<engine::Text>("globBg/InfoGlobTxt"));
}

void StaffPanel::ClickYuanGong(bool isScy, int weiId) {
    PlayEffect(SoundName::Click);
    SetPicture(yg_scyBg, AssetPathUtil::GetImagePath(isScy ? "chooseSCY" : "noChooseSCY"));
    SetPicture(yg_pgBg, AssetPathUtil::GetImagePath(isScy ? "noChoosePG" : "choosePG"));
    yg_oneScrollViewObj->SetActive(isScy);
    yg_twoScrollViewObj->SetActive(!isScy);
    if (isScy) {
        InitYuanGongCK(weiId);
    } else {
        workers_.InitPuGong();
    }
    ShowLessonMarks();
}

void StaffPanel::OpenPuGongViewEvent() {
    m_puGongNoviciate = true;
    OpenYuanGongView(0);
}

void StaffPanel::OpenYuanGongView(int weiId) {
    InitYuanGongCK(weiId);
    PlayEffect(SoundName::Click);
}

void StaffPanel::ClosePuGongView() {
    panel_->SetActive(false);
    // Opening took the hand away from the nest; while the tutorial still waits for a hen there, it points
    // again.
    shell_.ReturnNestPointer();
    if (m_puGongNoviciate) {
        // Cleared on closing, so a later ordinary visit does not ask for the talk again.
        m_puGongNoviciate = false;
        RequestTalk(TutorialTalk::StaffPanelClosed);
    }
}

void StaffPanel::InitYuanGongCK(int /*weiId*/) {
    shell_.HideNestPointer();
    panel_->SetActive(true);
    hens_.Draw();
}

void StaffPanel::OnHenMoved() {
    if (!IsTutorialWaitingForHen()) {
        InitYuanGongCK(0);
        return;
    }
    shell_.HideNestDimmer();
    shell_.HideNestPointer();
    // Hides the panel without ClosePuGongView, which would bring the nest pointer back and request
    // the other talk.
    panel_->SetActive(false);
    // Must be set before ShowLessonMarks, which then finds the lesson over and turns both marks
    // off.
    m_sxydIsClose = true;
    ShowLessonMarks();
    RequestTalk(TutorialTalk::FirstHenPlaced);
}

void StaffPanel::ShowLessonMarks() {
    // At most one mark is on, since one needs the page closed and the other needs it open. On a
    // working hen's page the up button is hidden, so neither shows.
    const bool isWaiting = IsTutorialWaitingForHen() && yg_oneScrollViewObj->IsActive();
    const bool isPageOpen = frame_.IsShown() && frame_.HenPart()->IsActive();
    xsyd_jiYuanGongBg->SetActive(isWaiting && !isPageOpen);
    m_upMark->SetActive(isWaiting && isPageOpen && frame_.HenPart()->Find("upBtn")->IsActive());
}

bool StaffPanel::IsTutorialWaitingForHen() const {
    return UnitFactory::IsTutorialRunning() && !m_sxydIsClose;
}

}  // namespace OrvModel
