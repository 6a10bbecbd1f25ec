#pragma once

#include <functional>

#include "data/config/records.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

/// The box in which the staff panel asks whether to sell a hen.
class HenSaleBox {
public:
    explicit HenSaleBox(const engine::ObjectHandle& panel);
    HenSaleBox(const HenSaleBox&) = delete;

    /// Agreeing leaves the box open, as the sale may still be refused.
    void Ask(const Chicken& hen, std::function<void()> onAgreed);
    void Hide();

private:
    ButtonHandle yg_sellViewBtn;
    ImageHandle yg_sellIcon;
    TextHandle yg_sellTxt;
    TextHandle yg_sellNameTxt;
    ButtonHandle yg_sellBtn;
};

}  // namespace OrvModel
