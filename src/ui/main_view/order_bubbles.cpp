/*
 * Shows what the customer at the counter wants, or a refusal, in bubbles that are placed over a
 * stored anchor. `SetQiPaoEvent` stores the anchor, customer and dish; a tap sends the customer's
 * id and the dish to the shop.
 */
#include "ui/main_view/order_bubbles.h"

#include "core/components/entity.h"
#include "core/time/delay.h"
#include "shop/counter/gu_ke_mode.h"
#include "ui/helpers/screen_placing.h"

namespace OrvModel {
namespace {

// Offsets in the shop's units. For a customer at (3, 0, 5) the order bubble is placed over (4.2,
// 2, 5), and the refusal one unit lower.
constexpr engine::Vec3 kOrderOffset{1.2F, 2, 0};
constexpr engine::Vec3 kRefusalOffset{1.2F, 1, 0};
constexpr int kRefusalMilliseconds = 1000;

}  // namespace

OrderBubbles::OrderBubbles(const engine::ObjectHandle& hud)
    : m_qiPaoObj(hud->Find("qiPao")),
      m_qiPaoBtn(BindButton(hud, "qiPao", [this] { SendMenuEvent(); })),
      m_qiPaoIcon(m_qiPaoObj->Find<engine::Image>("icon")),
      m_sqQiPao(hud->Find("sqQiPao")) {}

void OrderBubbles::SetQiPaoEvent(const engine::ObjectHandle& anchor, const engine::Handle<GuKeMode>& customer,
                                 bool show, const Record<Menu>& dish) {
    m_sqQiPao->SetActive(false);
    m_qiPaoObj->SetActive(show);
    m_curNpcObj = anchor;
    m_gukeMode = customer;
    m_curMenu = dish;
    // The dish is read even when `show` is false, so the caller has to pass a real record each
    // time.
    SetPicture(m_qiPaoIcon, "Bundles/caiPu/" + dish->Ui);
}

void OrderBubbles::HidQiPaoEvent(bool isShow) {
    m_qiPaoObj->SetActive(false);
    if (isShow) {
        m_sqQiPao->SetActive(true);
        HitQiPao();
    } else {
        ForgetCustomer();
    }
}

void OrderBubbles::SendMenuEvent() {
    if (!m_gukeMode) {
        return;
    }
    // Hidden before the event is sent: if the answer brings the next customer, hiding afterwards
    // would take away the new bubble.
    m_qiPaoObj->SetActive(false);
    // A copy: the shop's answer may already be the next customer.
    const Record<Menu> dish = m_curMenu;
    Game::EventSystem().Run(EventIdType::AcceptMenuHandEvent, m_gukeMode->GuKeOnlyId, dish);
}

void OrderBubbles::FollowCustomer() {
    if (!m_curNpcObj) {
        return;
    }
    if (m_qiPaoObj->IsActive()) {
        UnitFactory::ShowTowerUpgrade(m_curNpcObj->Position() + kOrderOffset, *m_qiPaoObj);
    }
    if (m_sqQiPao->IsActive()) {
        UnitFactory::ShowTowerUpgrade(m_curNpcObj->Position() + kRefusalOffset, *m_sqQiPao);
    }
}

OrvVoid OrderBubbles::HitQiPao() {
    co_await Delay(&lifetime_, kRefusalMilliseconds);
    ForgetCustomer();
    m_qiPaoObj->SetActive(false);
    m_sqQiPao->SetActive(false);
}

// From here on a tap does nothing until `SetQiPaoEvent` brings another customer.
void OrderBubbles::ForgetCustomer() {
    m_gukeMode = nullptr;
    m_curMenu = {};
}

}  // namespace OrvModel
