/*
 * Drags a simulated finger over the shop and checks that the camera keeps to its top and bottom
 * stops while the overlays stay on what they mark. The fixture notes the camera's height at each
 * overlay event and measures how far a button is from its nest.
 */
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include <memory>
#include <vector>

#include "core/events/event.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "shop/shop_test.h"

namespace OrvModel {
namespace {

constexpr float kTopStop = -3.5F;

class CameraDrag : public ShopTest {
protected:
    void SetUp() override {
        Open();
        Game::EventSystem().RegisterEvent(EventIdType::UpdateJiWoPosEvent,
                                          std::make_shared<EventProxy>([this](const auto&) {
                                              // Read while the event is handled, because after the
                                              // drag only the final height would be left to see.
                                              overlaysMovedAt.push_back(Camera().Position().y);
                                          }));
    }

    static engine::SceneObject& Camera() { return engine::Camera::Main()->Owner(); }

    void PlaceCamera(float y) {
        Camera().SetPosition({0, y, Camera().Position().z});
        // Lets some frames run, so that the overlays have followed before anything is measured.
        game->Wait(0.1);
    }

    /// Where the nest's "+" button is from where the nest is, in pixels.
    float NestButtonOffset() const {
        const engine::Vec3 nest = game->Find("Global")->FindNearest("jiwo")->Child(0)->Position();
        // Canvas positions count from the centre. With a screen 1000 wide and a canvas 500 wide, x
        // = 100 becomes 100 * 1000 / 500 + 500 = 700.
        const engine::Vec2 shown = engine::Vec2(game->Find("UIGame/chieckItem[0]")->Position()) *
                                       engine::ScreenSize().x / engine::CanvasSize().x +
                                   engine::ScreenSize() / 2.0F;
        return glm::distance(shown, engine::Camera::Main()->WorldToScreen(nest));
    }

    /// The camera's height at each time that the overlays were told to follow it.
    std::vector<float> overlaysMovedAt;
};

TEST_F(CameraDrag, AFlickPastTheTopSpringsBackWithTheOverlays) {
    // One unit below the top stop, so that the quick pull down the screen carries the camera past
    // it.
    PlaceCamera(-4.5F);
    ASSERT_LT(NestButtonOffset(), 0.1F);
    game->Drag({0.5F, 0.6F}, {0.5F, 0.3F}, 0.05);
    EXPECT_FLOAT_EQ(Camera().Position().y, kTopStop);
    ASSERT_FALSE(overlaysMovedAt.empty());
    EXPECT_FLOAT_EQ(overlaysMovedAt.back(), kTopStop)
        << "the overlays were left where the camera was pulled to";
    EXPECT_LT(NestButtonOffset(), 0.1F);
}

TEST_F(CameraDrag, StopsAtTheBottomAndScrollsBackUp) {
    PlaceCamera(-29.9F);
    game->Drag({0.5F, 0.3F}, {0.5F, 0.6F}, 0.3);
    EXPECT_FLOAT_EQ(Camera().Position().y, -29.9F) << "a finger moving up may not pass the bottom";
    game->Drag({0.5F, 0.6F}, {0.5F, 0.4F}, 0.3);
    EXPECT_GT(Camera().Position().y, -29.9F);
    EXPECT_LT(NestButtonOffset(), 0.1F);
}

}  // namespace
}  // namespace OrvModel
