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
    return tasks.empty() ? 0 : tasks.at(taskId).progress;
}

}  // namespace

TaskPanel::Summary::Summary(const engine::ObjectHandle& root)
    : smTxt(root->Find<engine::Text>("smTxt")),
      slider(root->Find<engine::Slider>("Slider")),
      valueTxt(root->Find<engine::Text>("valueTxt")) {}

void TaskPanel::Summary::Show(const Maintask& task, int progress) const {
    smTxt->text = task.Content;
    slider->SetMaxValue(static_cast<float>(task.Num));
    slider->SetValue(static_cast<float>(progress));
    valueTxt->text = fmt::format("{}/{}", progress, task.Num);
}

TaskPanel::TaskPanel(MainViewShell& shell, const engine::ObjectHandle& taskPanl)
    : shell_(shell),
      root_(taskPanl),
      bar_(taskPanl->Find("minObj")),
      readyMark_(taskPanl->Find("minObj/ready")),
      maxObjBtn(BindButton(taskPanl, "maxObjBtn", [this] { CloseTaskUI(); })),
      box_(taskPanl->Find("maxObjBtn")),
      mx_jlTxt(taskPanl->Find<engine::Text>("maxObjBtn/jlTxt")),
      mx_lingQuBtn(BindButton(taskPanl, "maxObjBtn/Image/lingQuBtn",
                              [this] { LingQuMainTask(task->Id, task->Coin, task->Num); })),
      maxMainTaskId(ConstantInt(ConstantId::LastMainTask)) {
    BindButton(taskPanl, "minObj", [this] { ShowBigTaskPanl(); });
}

void TaskPanel::SetMainTask(int taskId) {
    if (taskId > maxMainTaskId) {
        root_->SetActive(false);
        return;
    }
    const Record<Maintask> shown = GetConfig<Maintask>(taskId);
    const int progress = std::min(shown->Num, SavedProgress(taskId));
    task = shown;
    showMainOkBtn = progress == task->Num;

    bar_.Show(*task, progress);
    readyMark_->SetActive(showMainOkBtn);

    // The box is kept up to date too, since the shop runs on while it is open.
    box_.Show(*task, progress);
    mx_jlTxt->text = std::to_string(task->Coin);
    SetShown(mx_lingQuBtn, showMainOkBtn);
}

void TaskPanel::ShowBigTaskPanl() {
    PlayEffect(SoundName::Click);
    SetShown(maxObjBtn, true);
}

void TaskPanel::CloseTaskUI() {
    PlayEffect(SoundName::Click);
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
    SetShown(maxObjBtn, false);
    if (id == maxMainTaskId) {
        root_->SetActive(false);
    } else {
        SetMainTask(UnitFactory::State().CurMainTaskId);
    }
}

}  // namespace OrvModel
