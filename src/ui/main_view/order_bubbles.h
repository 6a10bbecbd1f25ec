#pragma once

#include "core/async/task.h"
#include "data/config/config.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

class GuKeMode;

/// The main view's two bubbles ("qi pao") over the customer at the counter: the dish that is wanted, which a
/// tap accepts, and the anger ("sheng qi") at a refusal.
class OrderBubbles {
public:
    explicit OrderBubbles(const engine::ObjectHandle& hud);
    OrderBubbles(const OrderBubbles&) = delete;

    /// Replaces the customer and the dish. The bubbles follow `anchor`.
    void SetQiPaoEvent(const engine::ObjectHandle& anchor, const engine::Handle<GuKeMode>& customer,
                       bool show, const Record<Menu>& dish);
    /// Takes the order bubble away and, when `isShow`, shows the refusal for a moment in its place.
    void HidQiPaoEvent(bool isShow);
    /// Has the shop accept the order now.
    void SendMenuEvent();

    void FollowCustomer();

private:
    /// Ends the refusal.
    OrvVoid HitQiPao();
    void ForgetCustomer();

    engine::ObjectHandle m_qiPaoObj;
    ButtonHandle m_qiPaoBtn;
    ImageHandle m_qiPaoIcon;
    engine::ObjectHandle m_sqQiPao;

    /// Outlasts the customer, because a refusal may be shown again as they leave.
    engine::ObjectHandle m_curNpcObj;
    engine::Handle<GuKeMode> m_gukeMode;
    Record<Menu> m_curMenu;

    /// Goes with this, and ends the waits that are still running.
    struct Lifetime : engine::Tracked {
    } lifetime_;
};

}  // namespace OrvModel
