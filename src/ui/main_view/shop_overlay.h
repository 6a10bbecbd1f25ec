#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/group.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

/// The main view's widgets that stand over fixed places of the shop: the "+" buttons of the nests ("ji wo")
/// with the tutorial's marks, the order panel, the sell-all button and the piggy bank's tag. The shop hands
/// over an anchor for each; until then the template keeps them off the screen.
class ShopOverlay {
public:
    /// `onNestTapped` gets the nest's number, counted from 1.
    ShopOverlay(const engine::ObjectHandle& hud, const std::function<void(int)>& onNestTapped);

    /// FuHao, "sign": takes the anchors of all eight nests, the order panel and the sell-all button.
    void ShowAddFuHaoJiWoEvent(const std::vector<engine::ObjectHandle>& nests,
                               const engine::ObjectHandle& order, const engine::ObjectHandle& sell);
    void SetPigObjEvent(const engine::ObjectHandle& pig);
    /// Puts everything over its anchor again.
    void UpdateJiWoPosEvent();
    /// Does the same if the shop has moved on the screen, as it does when the window is resized or the camera
    /// glides.
    void FollowShop();

    /// Refreshes the buttons of the nests that are built, and leaves the others as they are; the others look
    /// closed.
    void SetJiWoEvent();
    void RefreshNestButton(int nest);

    /// The tutorial's pointer at the first nest.
    void MuseClickUI(int id);
    void HideNestPointer() { xsyd_effect_point->SetActive(false); }
    void HideNestDimmer() { xsyd_jiWoBg->SetActive(false); }
    void ReturnNestPointer();

private:
    static constexpr int kNestCount = 8;

    void PlaceTutorialMarks();
    void PlacePig();
    void FadeUnderBars();
    /// Shows the boards across the nests that the hen house has no room for yet, and only those.
    void BoardUpClosedNests();

    engine::ObjectHandle m_menuObj;
    engine::ObjectHandle info_yiJianSellPanl;
    engine::ObjectHandle m_pig;
    engine::ObjectHandle m_midJiWoObj;
    /// "xsyd" is "xin shou yin dao", the tutorial.
    engine::ObjectHandle xsyd_jiWoBg;
    engine::ObjectHandle xsyd_effect_point;
    /// What the order panel and the sell-all button must not lie on, and the parts of them that matter.
    engine::ObjectHandle setBtn_;
    engine::ObjectHandle taskBar_;
    engine::ObjectHandle bottomBar_;
    engine::ObjectHandle orderBoard_;
    engine::ObjectHandle sellButton_;
    engine::Handle<engine::Group> orderFade_;
    engine::Handle<engine::Group> sellFade_;
    /// The "+" buttons, by nest from 0.
    std::array<ButtonHandle, kNestCount> m_chieckWoAddDic;

    /// The anchors in the shop.
    std::vector<engine::ObjectHandle> m_v3List;
    engine::ObjectHandle m_scaneMenu;
    engine::ObjectHandle m_scaneYJ;
    engine::ObjectHandle m_scanePig;

    /// Where the shop's origin was on the canvas in the last frame.
    std::optional<engine::Vec3> shopOrigin_;
};

}  // namespace OrvModel
