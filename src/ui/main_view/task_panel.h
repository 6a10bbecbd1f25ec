#pragma once

#include "data/config/config.h"
#include "ui/framework/wiring.h"
#include "ui/main_view/main_view_shell.h"

namespace OrvModel {

/// The main view's task bar, which shows the current main task, and the box that a tap on it opens, where a
/// finished task's reward is claimed.
class TaskPanel {
public:
    TaskPanel(MainViewShell& shell, const engine::ObjectHandle& taskPanl);
    TaskPanel(const TaskPanel&) = delete;

    /// Shows a task with its saved progress. Past the last task there is nothing to show, and the bar goes.
    void SetMainTask(int taskId);
    /// Opens the box on a task whose progress is `value`.
    void ShowBigTaskPanl(int value, const Maintask& shown);
    /// A box with a reward to claim stays open.
    void CloseTaskUI();
    /// LingQu, "claim": pays `money`, stores the task as done with progress `num`, and goes on to the next.
    void LingQuMainTask(int id, int money, int num);

private:
    void DrawBox(int value, const Maintask& shown) const;

    MainViewShell& shell_;
    engine::ObjectHandle root_;

    /// The bar. "sm" is "shuo ming", the task's text.
    ButtonHandle main_minObj;
    TextHandle mi_smTxt;
    SliderHandle mi_slider;
    TextHandle mi_valueTxt;
    /// Makes the bar stand out while there is a reward to claim.
    engine::ObjectHandle readyMark_;

    /// The box. "jl" is "jiang li", the reward.
    ButtonHandle maxObjBtn;
    TextHandle mx_smTxt;
    TextHandle mx_jlTxt;
    SliderHandle mx_slider;
    TextHandle mx_valueTxt;
    ButtonHandle mx_lingQuBtn;

    int maxMainTaskId;
    Record<Maintask> task;
    /// Its progress, which stops at its target.
    int progress_ = 0;
    /// The task is complete.
    bool showMainOkBtn = false;
};

}  // namespace OrvModel
