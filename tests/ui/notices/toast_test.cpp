/*
 * Shows one toast and follows it from rest to removal. The view keeps its first child as a hidden
 * pattern and shows a copy beside it, so the test reads the copy at about 0.1, 0.45 and 0.75
 * seconds and finds it gone by 1.15.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/driver.h"
#include "ui/framework/views.h"
#include "ui/notices/ui_no_ads_component.h"

namespace OrvModel {
namespace {

TEST(Toast, ACopyOfTheMessageRestsThenRisesAndFadesAway) {
    playtest::Driver game;
    game.Until("UILogin/inGameBtn");
    ShowView<UINoAdsComponent>();
    game.Wait(0.1);

    const engine::ObjectHandle toasts = game.Find("UINoAds/toasts");
    const engine::ObjectHandle message = toasts->Child(0);
    EXPECT_FALSE(message->IsActive());
    // Must hold before the second child is fetched.
    ASSERT_EQ(toasts->ChildCount(), 2);
    const engine::ObjectHandle copy = toasts->Child(1);
    EXPECT_TRUE(copy->IsActive());
    EXPECT_EQ(copy->Position(), message->Position());
    EXPECT_FALSE(copy->Find<engine::Text>("Text")->text.empty());
    const float restingY = copy->LocalPosition().y;
    game.Wait(0.35);
    EXPECT_FLOAT_EQ(copy->Get<engine::Image>()->color.a, 1);
    EXPECT_FLOAT_EQ(copy->LocalPosition().y, restingY);

    game.Wait(0.3);
    EXPECT_GT(copy->LocalPosition().y, restingY);
    // The copy is caught midway: already above its resting place, but less than 80 units up.
    EXPECT_LT(copy->LocalPosition().y, restingY + 80);
    EXPECT_LT(copy->Get<engine::Image>()->color.a, 1);
    EXPECT_LT(copy->Find<engine::Text>("Text")->color.a, 1);

    game.Wait(0.4);
    // Only the pattern is left, so finished toasts do not pile up.
    EXPECT_EQ(toasts->ChildCount(), 1);
    EXPECT_EQ(game.TakeErrors(), 0);
}

}  // namespace
}  // namespace OrvModel
