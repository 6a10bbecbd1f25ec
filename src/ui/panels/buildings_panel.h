#pragma once

#include <map>

#include "ui/framework/wiring.h"
#include "ui/main_view/main_view_shell.h"

namespace OrvModel {

/// The main view's list of the five buildings ("zhuang shi", decoration), where their next levels are bought.
class BuildingsPanel {
public:
    BuildingsPanel(MainViewShell& view, const engine::ObjectHandle& zhuanShiView);
    BuildingsPanel(const BuildingsPanel&) = delete;

    void OpenZhuangShiView();
    /// Draws the rows, each price red or white by what the player has now.
    void InitZhuangShi();
    /// Tests the price again, since coins can go while the panel is open.
    void UpBuild(int buildId, int price, int lv);

private:
    /// One row.
    struct BuildClass {
        int id = 0;
        ImageHandle icon;
        TextHandle name;
        /// XiangQing, "details": what the level gives.
        TextHandle xqTxt;
        TextHandle lvTxt;
        ButtonHandle upBtn;
        engine::ObjectHandle maxObj;
        TextHandle globTxt;
        /// JingYan, "experience".
        TextHandle jyTxt;
    };

    BuildClass MakeRow(int building) const;
    void Draw(const BuildClass& row, int level);

    MainViewShell& view_;
    engine::ObjectHandle panel_;
    engine::ObjectHandle zs_content;
    engine::ObjectHandle zs_itemObj;
    /// By building; empty until the first opening.
    std::map<int, BuildClass> BuildClassDic;
};

}  // namespace OrvModel
