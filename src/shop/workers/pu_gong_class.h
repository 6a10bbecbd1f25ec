#pragma once

#include <vector>

#include "core/async/orv_void.h"
#include "engine/rig/rig.h"

namespace OrvModel {

/// The kinds of worker, numbered as in the `Staff` table.
enum class PuGongType {
    CuiShengNpc = 1,  ///< The urger shortens hatching.
    FuDanNpc = 2,     ///< The catcher.
    ZhaJiNpc = 3,     ///< The fryer.
    QianTaiNpc = 4,   ///< The front desk earns tips.
    YaoHeNpc = 5,     ///< The hawker draws customers.
};

/// A worker ("pu gong"), who stays on his spot from the moment the shop controller hires him.
class PuGongClass final : public engine::Behaviour {
public:
    PuGongType CurPuGongType = PuGongType::CuiShengNpc;
    int CurLevel = 0;
    int FuHuaTime = 3000;  ///< Milliseconds to catch a chick.
    int ZhaJiTime = 3000;  ///< Milliseconds to fry a dish.

    /// The catcher sends the chicks of these unique numbers to the kitchen, one by one.
    OrvVoid ZhuaJiAction(std::vector<int> idList);
    /// The fryer makes the dish.
    OrvVoid ZhaJiAction();
    /// The urger takes a breath, and from then on does so every so often.
    OrvVoid PlayCuiShengAction();

    void QianTaiPlayAniamtor() { modeAnimation->Play("employees4_move"); }
    void QianTaiIdleAniamtor() { modeAnimation->Play("employees4_idle"); }
    void YaoHePlayAniamtor() { modeAnimation->Play("employees5_move"); }
    void YaoHeIdleAniamtor() { modeAnimation->Play("employees5_idle"); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Handle<engine::Rig> modeAnimation;
    bool m_isCuiShengAnimation = false;
    float m_cuiShengTime = 0;
};

}  // namespace OrvModel
