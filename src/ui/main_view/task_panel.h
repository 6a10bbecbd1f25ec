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
    void ShowBigTaskPanl();
    /// A box with a reward to claim stays open.
    void CloseTaskUI();
    /// LingQu, "claim": pays `money`, stores the task as done with progress `num`, and goes on to the next.
    void LingQuMainTask(int id, int money, int num);

private:
    /// The widgets that the bar and the box both have.
    struct Summary {
        explicit Summary(const engine::ObjectHandle& root);
        void Show(const Maintask& task, int progress) const;

        TextHandle smTxt;
        SliderHandle slider;
        TextHandle valueTxt;
    };

    MainViewShell& shell_;
    engine::ObjectHandle root_;
    Summary bar_;
    /// Makes the bar stand out while there is a reward to claim.
    engine::ObjectHandle readyMark_;

    ButtonHandle maxObjBtn;
    Summary box_;
    /// JiangLi, "reward".
    TextHandle mx_jlTxt;
    ButtonHandle mx_lingQuBtn;

    int maxMainTaskId;
    Record<Maintask> task;
    /// The task is complete.
    bool showMainOkBtn = false;
};

}  // namespace OrvModel
