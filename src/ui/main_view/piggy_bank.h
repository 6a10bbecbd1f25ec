#pragma once

#include "ui/framework/wiring.h"

namespace OrvModel {

/// The main view's tag under the piggy bank ("cun qian guan"): it shows what has been put by, and a tap pays
/// that out.
class PiggyBank {
public:
    explicit PiggyBank(const engine::ObjectHandle& pig);
    PiggyBank(const PiggyBank&) = delete;

    /// Pays everything out when `isClean`; otherwise puts `money` in.
    void SetCunQianGuanEvent(int money, bool isClean);

private:
    void ShowAmount();

    TextHandle m_pigTxt;
    ButtonHandle m_pigBtn;
};

}  // namespace OrvModel
