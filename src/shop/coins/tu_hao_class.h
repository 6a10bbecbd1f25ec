#pragma once

#include <vector>

#include "engine/rig/rig.h"
#include "shop/coins/money_mode.h"

namespace OrvModel {

/// "Tu hao", the rich customer, who strolls down the street and back, and drops coins when he is tapped. The
/// shop controller makes him once and shows him for each visit.
class TuHaoClass final : public engine::Behaviour {
public:
    /// His way out, which he comes in along backwards.
    std::vector<engine::Vec3> PathList;
    /// The parent of his coins.
    engine::ObjectHandle yuanBaoObj;

    /// Starts a visit.
    void ReMovePath();
    /// The player's tap.
    void CreateMoney();
    /// The player has picked this coin up.
    void Forget(const MoneyMode& coin);

private:
    void OnUpdate() override;

    void InStart();
    void MovePath();
    void StandIdle();
    /// Pays the player every coin that still lies about.
    void Collect();

    engine::Handle<engine::Rig> modeAnimation;
    std::vector<engine::Vec3> repathList;
    bool m_saiQian = false;     ///< "Scattering money": taps drop coins.
    float m_saiQianJianGe = 0;  ///< For how long coins have lain about during his visits.
    std::vector<engine::Handle<MoneyMode>> MoneyModeList;
};

}  // namespace OrvModel
