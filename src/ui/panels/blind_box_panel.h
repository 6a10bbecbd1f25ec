#pragma once

#include <map>
#include <string>

#include "data/config/config.h"
#include "ui/framework/wiring.h"
#include "ui/main_view/main_view_shell.h"
#include "ui/panels/blind_box_result.h"

namespace OrvModel {

/// The main view's shop, where a keeper sells hens in blind boxes ("mang he"). A box that is bought stays
/// sold out until the next refresh or the next day, and every refresh raises the prices for the rest of the
/// day.
class BlindBoxPanel {
public:
    BlindBoxPanel(MainViewShell& view, const engine::ObjectHandle& shopView);
    BlindBoxPanel(const BlindBoxPanel&) = delete;

    /// Makes the boxes' rows. Their prices depend on the saved game, so this waits for the view's start.
    void BuildRows();

    /// CJ, "chou jiang", a prize draw: opens the panel in place of the HUD, and fills it afresh.
    void OpenCJShop();
    void CloseShopView();

    /// Asks whether to buy box `weiId`. GaiLv, "odds": its hens and their weights.
    void OpenOkView(int weiId, int price, const ImageHandle& image, const std::string& gaiLvStr);
    /// MangHe, "blind box". Tests the price again: coins can go while the question is open.
    void BuyMangHe(int weiId, int price, const std::string& gaiLvStr);
    /// Goes back to the boxes from the question or from the result.
    void CloseOkView();

    /// Restocks every box, if today has a refresh left.
    void UpdateNumber();

private:
    /// HeZi, "box": one row.
    struct HeZiClass {
        int id = 0;
        ImageHandle icon;
        int price = 0;
        /// MianFei, "free": what the row says when it has no price.
        TextHandle MianFeiTxt;
        engine::ObjectHandle GlobObj;
        TextHandle GlobTxt;
        ButtonHandle ItemBtn;
        bool isOpen = false;
        std::string gaiLvStr;
        Record<ChickenShop> csConfig;

        void ShowPrice(int coins);
        void ShowLabel(const std::string& label);
    };

    void Restock(HeZiClass& box, bool bought);

    MainViewShell& view_;
    /// Refreshes allowed in a day.
    int m_number;

    engine::ObjectHandle sv_shopViewObj;
    /// The two halves of the banner ("heng fu"), which do nothing when tapped.
    ButtonHandle sv_buyJiBtn;
    ButtonHandle sv_buyOtherBtn;
    /// ShuaXin, "refresh": its button, and the notice that there are none left.
    ButtonHandle sv_shuaXinBtn;
    engine::ObjectHandle sv_sxTsObj;
    engine::ObjectHandle sv_content;
    engine::ObjectHandle sv_item;
    /// What the keeper says.
    TextHandle sv_randTxt;

    /// XiangQing, "details": holds the question and the result.
    engine::ObjectHandle sv_xiangQingObj;
    ButtonHandle sv_xiangQingObjBtn;
    ImageHandle sv_qxIcon;
    ButtonHandle sv_qxOkBtn;
    TextHandle sv_qxGlobTxt;
    TextHandle boxName_;
    TextHandle boxInfo_;
    BlindBoxResult result_;

    std::map<int, HeZiClass> sv_heZiClassDic;
};

}  // namespace OrvModel
