#pragma once

#include <functional>
#include <string>

#include "data/config/config.h"
#include "ui/main_view/main_view_shell.h"
#include "ui/panels/staff/detail_frame.h"
#include "ui/panels/staff/hen_sale_box.h"

namespace OrvModel {

/// The staff panel's page about one hen, and what the player can do with her there: put her into a nest, take
/// her out, or sell her. Throughout, `wei` is her warehouse slot and `up` a nest, 0 for none.
class HenPage {
public:
    /// What the panel does once the warehouse has changed.
    struct Aftermath {
        std::function<void()> onMoved;
        std::function<void()> onSold;
    };

    HenPage(MainViewShell& shell, const engine::ObjectHandle& panel, DetailFrame& frame, Aftermath aftermath);
    HenPage(const HenPage&) = delete;

    void OpenXQJiYuanGongView(const Record<Chicken>& chicken, int up, int weiId);
    /// Puts her into nest `up`, unless every nest is taken, or takes her out of it.
    void DownChilken(int wei, const Record<Chicken>& chicken, int up, bool isUp);
    /// Asks before selling her.
    void SellJiGong(int wei, const Record<Chicken>& chicken, int up);
    /// Sells her, unless she is the last.
    void SellOver(int wei, int money, const std::string& name);

private:
    MainViewShell& shell_;
    DetailFrame& frame_;
    Aftermath aftermath_;
    HenSaleBox saleBox_;

    ImageHandle xqk_icon;
    TextHandle xqk_nameTxt;
    /// JianJie, "description".
    TextHandle xqk_jianJieTxt;
    /// Whether she works or rests.
    TextHandle xqk_typeTxt;
    /// JiBie, "grade".
    ImageHandle xqk_jieBieImage;
    ButtonHandle xqk_upBtn;
    TextHandle xqk_upBtnTxt;
    ButtonHandle xqk_downBtn;
    ButtonHandle xqk_sellBtn;
    TextHandle xqk_sellTxt;
};

}  // namespace OrvModel
