#pragma once

#include <string>

#include "ui/framework/wiring.h"

namespace OrvModel {

/// The main view's button that sells every chick in one go ("yi jian"), and the box that asks first.
class SellAllBox {
public:
    SellAllBox(const engine::ObjectHandle& hud, const engine::ObjectHandle& tiShiView);
    SellAllBox(const SellAllBox&) = delete;

    /// TanKuang, "pop-up": asks `text`. Whatever the type, agreeing sells the chicks.
    void ShowBigTanKuang(const std::string& text, int type = 0);
    /// Sells the free chicks of the hatching field.
    void SellFHCallJi();

private:
    void Close();

    engine::ObjectHandle m_yiJianSellPanl;
    ButtonHandle yj_closeBtn;
    ButtonHandle yj_okBtn;
    TextHandle yj_smTxt;
    ButtonHandle yj_sellBtn;
};

}  // namespace OrvModel
