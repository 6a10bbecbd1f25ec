/*
 * Tests how customers pass through the queue: they take a slot, move up when the head leaves,
 * order at slot 0 and walk out when refused. CreateGuKe lets one in, LineUpDic tells who holds a
 * slot and LinePosList where it lies, and OverBuyIng(false) sends the head away and moves the
 * others up. Slots change hands at once but the walks take time, so the tests wait and then
 * compare positions and clips.
 */
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include <string>

#include "engine/rig/rig.h"
#include "engine/scene/camera.h"
#include "shop/counter/gu_ke_mode.h"
#include "shop/shop_test.h"

namespace OrvModel {
namespace {

using Customer = engine::Handle<GuKeMode>;

BuildMode& Queue() {
    return *Customers().CurBuildMode;
}

float DistanceToSlot(const GuKeMode& customer, std::size_t slot) {
    return glm::distance(customer.Owner().Position(), Queue().LinePosList.at(slot));
}

struct CustomerClips {
    std::string idle;
    std::string walk;
};

// The clip names depend on isWoMan: a woman idles with customer_female01_idle and walks with
// customer_female01_move.
CustomerClips Clips(const GuKeMode& customer) {
    const std::string look = customer.isWoMan ? "customer_female01_" : "customer_male01_";
    return {look + "idle", look + "move"};
}

const std::string& Clip(const GuKeMode& customer) {
    return customer.Figure().Animation();
}

TEST_F(ShopTest, CustomersWhoMoveUpWalkOnlyToTheirNewSlots) {
    Open();
    for (int arriving = 0; arriving < 3; ++arriving) {
        Customers().CreateGuKe();
    }
    // The handles are copied before the queue shifts, because the slots soon hold other customers.
    const Customer head = Queue().LineUpDic[0];
    const Customer second = Queue().LineUpDic[1];
    const Customer third = Queue().LineUpDic[2];
    game->Wait(0.1);

    Customers().OverBuyIng(false);
    EXPECT_EQ(Queue().LineUpDic[0], second);
    EXPECT_EQ(Queue().LineUpDic[1], third);
    EXPECT_FALSE(Queue().LineUpDic[2]);
    game->Wait(2.2);
    EXPECT_LT(DistanceToSlot(*second, 0), 0.01F);
    EXPECT_EQ(Clip(*second), Clips(*second).idle) << "he orders";

    Customers().OverBuyIng(false);
    // By now each of his earlier walks would have ended, in a slot that he has left.
    game->Wait(1);
    EXPECT_EQ(Clip(*third), Clips(*third).walk) << "he stood still on his way to the counter";
    game->Wait(1.2);
    EXPECT_LT(DistanceToSlot(*third, 0), 0.01F);
    EXPECT_GT(DistanceToSlot(*head, 0), 0.5F) << "the refused head went on to the counter";
    // The second customer reached the counter but was sent away before his hand-in was due, so -1
    // shows that it was dropped with him.
    EXPECT_EQ(Shop().GuKeId, -1) << "a customer handed in an order after he had been sent away";
    game->Wait(2);
    EXPECT_EQ(Shop().GuKeId, third->GuKeOnlyId) << "the new head orders once there";
}

TEST_F(ShopTest, ACustomerRefusedAtTheBubbleWalksOutWithoutOrderingAgain) {
    Open();
    engine::SceneObject& camera = engine::Camera::Main()->Owner();
    camera.SetPosition({0, -30, camera.Position().z});
    Customers().CreateGuKe();
    const Customer customer = Queue().LineUpDic[0];
    game->Until("UIGame/qiPao", 6);
    game->Tap("UIGame/qiPao");
    // Open was given no chicks, so the tap on the bubble ends in a refusal.
    EXPECT_EQ(Shop().m_errorDan, 1);
    EXPECT_EQ(customer->CurGuKeTyp, GuKeTyp::GoBack);

    // The customer's own hand-in would have come 2 s after the bubble.
    game->Wait(2.5);
    EXPECT_EQ(Clip(*customer), Clips(*customer).walk);
    // A hand-in left over from before the tap would have been refused as well and counted again.
    EXPECT_EQ(Shop().m_errorDan, 1);
    EXPECT_TRUE(Customers().GuKeModeDic.empty());
    EXPECT_FALSE(Queue().LineUpDic[0]);
}

TEST_F(ShopTest, NobodyComesInWhileEverySlotIsTaken) {
    Open();
    // The bound is inclusive, so one more customer tries to come in than there are slots.
    for (std::size_t arriving = 0; arriving <= BuildMode::kSlots; ++arriving) {
        Customers().CreateGuKe();
    }
    EXPECT_EQ(Customers().GuKeModeDic.size(), BuildMode::kSlots);
    EXPECT_EQ(Customers().GuKeOnlyId, static_cast<int>(BuildMode::kSlots) + 1);
}

}  // namespace
}  // namespace OrvModel
