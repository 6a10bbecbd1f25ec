#pragma once

#include <map>
#include <vector>

#include "data/config/records.h"
#include "ui/framework/wiring.h"
#include "ui/main_view/main_view_shell.h"

namespace OrvModel {

/// The main view's list of recipes ("cai dan", menu). A recipe is unlocked ("jie suo") with coins, by a
/// player who owns the hens that it asks for.
class RecipesPanel {
public:
    RecipesPanel(MainViewShell& view, const engine::ObjectHandle& menuView);
    RecipesPanel(const RecipesPanel&) = delete;

    void OpenCaiDan();
    /// Hides the panel and its detail.
    void CloseMenuUI();
    /// ShuJu, "data": draws the rows.
    void AddShuJu();
    /// XQK, "xiang qing kuang": opens a recipe's detail box.
    void OpenMEXQK(const Menu& config, bool isJieSuo);
    /// Unlocks recipe `menuid` for `glob` coins, if the player has them and hens like those of `idList`.
    void JieSuoMenu(const std::vector<int>& idList, int glob, int menuid);

private:
    /// What changes in a row when its recipe is unlocked.
    struct MenuClass {
        TextHandle StatusLabel;
        engine::ObjectHandle GlobObj;
    };

    MenuClass MakeRow(const Menu& recipe);
    void ShowMaterials(const Menu& recipe);
    /// Opens the pop-up with one of its three messages.
    void ShowOutcome(const engine::ObjectHandle& message);

    MainViewShell& view_;
    engine::ObjectHandle panel_;
    engine::ObjectHandle me_content;
    engine::ObjectHandle me_itemObj;

    engine::ObjectHandle me_xqkObj;
    TextHandle me_xqk_nameTxt;
    ImageHandle me_xqk_icon;
    /// JianJie, "description".
    TextHandle me_xqk_jjTxt;
    engine::ObjectHandle me_xqk_itemOne;
    engine::ObjectHandle me_xqk_itemTwo;
    engine::ObjectHandle me_xqk_itemThree;
    engine::ObjectHandle me_xqk_itemFoure;
    /// Names the hens that unlocking takes.
    TextHandle me_xqk_jieSuoTxt;
    ButtonHandle me_xqk_okBtn;
    TextHandle me_xqk_globBtnTxt;

    /// TiaoJian, "condition": the pop-up that says unlocked, too few coins or missing hens.
    ButtonHandle me_tjBtn;
    engine::ObjectHandle me_ok;
    engine::ObjectHandle me_no1;
    engine::ObjectHandle me_no2;

    /// By recipe; empty until the first opening.
    std::map<int, MenuClass> MenuClassDic;
};

}  // namespace OrvModel
