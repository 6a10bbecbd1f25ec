/*
 * Fills the task bar and its box from one cached task, its capped progress and a completion flag.
 * SetMainTask sets all three and redraws the bar, and the box too if it is open. The claim button
 * hands the cached task to LingQuMainTask, which pays through the shell, stores the claim and
 * moves on. The tap handlers dereference the cached task, so SetMainTask has to load one before
 * the bar is tapped.
 */
#include "ui/main_view/task_panel.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "data/config/constants.h"
#include "data/save/saved_game.h"
#include "services/audio/sounds.h"

namespace OrvModel {
namespace {

/// 0 until the tasks have been read: the view can be created in the middle of loading.
int SavedProgress(int taskId) {
    const auto& tasks = UnitFactory::State().MainTaskDic;
    // Once the tasks have been read, an id that is missing from them makes at() throw.
    return tasks.empty() ? 0 : tasks.at(taskId).progress;
}

void ShowProgress(const SliderHandle& slider, const TextHandle& valueTxt, int value, int target) {
    slider->SetMaxValue(static_cast<float>(target));
    slider->SetValue(static_cast<float>(value));
    valueTxt->text = fmt::format("{}/{}", value, target);
}

}  // namespace

TaskPanel::TaskPanel(MainViewShell& shell, const engine::ObjectHandle& taskPanl)
    : shell_(shell),
      root_(taskPanl),
      main_minObj(BindButton(taskPanl, "minObj", [this] { ShowBigTaskPanl(progress_, *task); })),
      mi_smTxt(taskPanl->Find<engine::Text>("minObj/smTxt")),
      mi_slider(taskPanl->Find<engine::Slider>("minObj/Slider")),
      mi_valueTxt(taskPanl->Find<engine::Text>("minObj/valueTxt")),
      readyMark_(taskPanl->Find("minObj/ready")),
      maxObjBtn(BindButton(taskPanl, "maxObjBtn", [this] { CloseTaskUI(); })),
      mx_smTxt(taskPanl->Find<engine::Text>("maxObjBtn/smTxt")),
      mx_jlTxt(taskPanl->Find<engine::Text>("maxObjBtn/jlTxt")),
      mx_slider(taskPanl->Find<engine::Slider>("maxObjBtn/Slider")),
      mx_valueTxt(taskPanl->Find<engine::Text>("maxObjBtn/valueTxt")),
      mx_lingQuBtn(BindButton(taskPanl, "maxObjBtn/Image/lingQuBtn",
                              [this] { LingQuMainTask(task->Id, task->Coin, task->Num); })),
      maxMainTaskId(ConstantInt(ConstantId::LastMainTask)) {}

void TaskPanel::SetMainTask(int taskId) {
    if (taskId > maxMainTaskId) {
        root_->SetActive(false);
        return;
    }
    // An unknown task throws here, before anything has changed.
    const Record<Maintask> next = GetConfig<Maintask>(taskId);
    // The cap lets the equality below detect completion: with a target of 10, a saved 13 becomes
    // 10 and shows as 10/10, while 7 stays 7/10.
    progress_ = std::min(next->Num, SavedProgress(taskId));
    task = next;
    showMainOkBtn = progress_ == task->Num;

    mi_smTxt->text = task->Content;
    ShowProgress(mi_slider, mi_valueTxt, progress_, task->Num);
    readyMark_->SetActive(showMainOkBtn);

    // The shop runs on behind an open box, which would otherwise be left without its claim button.
    if (IsShown(maxObjBtn)) {
        DrawBox(progress_, *task);
    }
}

void TaskPanel::ShowBigTaskPanl(int value, const Maintask& shown) {
    PlayEffect(SoundName::Click);
    SetShown(maxObjBtn, true);
    DrawBox(value, shown);
}

// The numbers come from the arguments but the claim button from showMainOkBtn, so SetMainTask must
// have run for the same task.
void TaskPanel::DrawBox(int value, const Maintask& shown) const {
    mx_smTxt->text = shown.Content;
    mx_jlTxt->text = std::to_string(shown.Coin);
    ShowProgress(mx_slider, mx_valueTxt, value, shown.Num);
    SetShown(mx_lingQuBtn, showMainOkBtn);
}

void TaskPanel::CloseTaskUI() {
    PlayEffect(SoundName::Click);
    // The click sounds even when the box stays open.
    if (!showMainOkBtn) {
        SetShown(maxObjBtn, false);
    }
}

void TaskPanel::LingQuMainTask(int id, int money, int num) {
    PlayEffect(SoundName::Click);
    shell_.ShowTip(fmt::format("恭喜获得金币奖励{}!", money));
    shell_.PlayMoneyFly();
    shell_.UpdateGlobEvent(money);
    UnitFactory::SetMainTaskInfo(id, num, TaskState::Claimed);
    // Closed before the next task loads, so that SetMainTask finds the box hidden and redraws only
    // the bar.
    SetShown(maxObjBtn, false);
    if (id == maxMainTaskId) {
        root_->SetActive(false);
    } else {
        // The id is read after the claim has been stored, not worked out from the old one.
        SetMainTask(UnitFactory::State().CurMainTaskId);
    }
}

}  // namespace OrvModel
