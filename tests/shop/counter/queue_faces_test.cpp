#include <fmt/format.h>
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "shop/counter/gu_ke_mode.h"
#include "shop/shop_test.h"
#include "support/param_name.h"
#include "ui/screen_boxes.h"

namespace OrvModel {
namespace {

/// Boxes in a picture's own pixels, from its top left.
struct PixelBox {
    engine::Vec2 min;
    engine::Vec2 max;
};

// Measured on the customers' art: their pictures are 10.8 pixels to a unit, standing on (75, 169).
constexpr engine::Vec2 kCustomerPivot{75, 169};
constexpr float kCustomerPixelsPerUnit = 10.8F;
/// The face, from ear to ear and from the forehead to the chin.
constexpr PixelBox kFace{{41, 41}, {109, 103}};
/// All of a customer that can come in front of anything: hair, shoulders and feet.
constexpr PixelBox kFigure{{29, 22}, {121, 170}};
// And on the coin's.
constexpr engine::Vec2 kCoinPivot{30, 32};
constexpr float kCoinPixelsPerUnit = 43.2F;
constexpr PixelBox kCoin{{0, 0}, {60, 64}};

/// A box in a picture on `object`, where the camera shows it, in screen pixels.
engine::Box OnScreen(const engine::SceneObject& object, const PixelBox& box, engine::Vec2 pivot,
                     float pixelsPerUnit) {
    const engine::Camera& camera = *engine::Camera::Main();
    const auto corner = [&](engine::Vec2 pixel) {
        const engine::Vec2 local = (pixel - pivot) * engine::Vec2(1, -1) / pixelsPerUnit;
        return camera.WorldToScreen(object.LocalToWorld({local, 0}));
    };
    const engine::Vec2 one = corner(box.min);
    const engine::Vec2 other = corner(box.max);
    return {glm::min(one, other), glm::max(one, other)};
}

using screen_boxes::Overlap;
using screen_boxes::Screen;

class QueueFaces : public testing::TestWithParam<Screen> {};

/// A customer who stands in the queue, with what is drawn of him.
struct Waiting {
    const GuKeMode* customer;
    std::size_t slot;
    engine::ObjectHandle look;
};

/// The customers who stand still in their slots, not on their way to one.
std::vector<Waiting> StandingInTheQueue() {
    std::vector<Waiting> standing;
    const BuildMode& queue = *Customers().CurBuildMode;
    for (std::size_t slot = 0; slot < BuildMode::kSlots; ++slot) {
        const engine::Handle<GuKeMode>& customer = queue.LineUpDic.at(slot);
        if (customer && glm::distance(customer->Owner().Position(), queue.LinePosList.at(slot)) < 0.01F &&
            customer->Figure().Animation().ends_with("_idle")) {
            standing.push_back({&*customer, slot,
                                customer->Owner().Find("figure")->Child(static_cast<int>(customer->Look()))});
        }
    }
    return standing;
}

TEST_P(QueueFaces, EveryWaitingFaceShowsWholeWithNoCustomerBubbleOrCoinOverIt) {
    playtest::Options options = playtest::StartingFrom("built");
    options.seed = 3;
    options.size = GetParam().size;
    playtest::Driver game(options);
    playtest::EnterShop(game);
    engine::SceneObject& camera = engine::Camera::Main()->Owner();
    camera.SetPosition({0, -30, camera.Position().z});

    std::optional<std::string> fault;
    std::size_t longest = 0;
    int alikePairs = 0;
    game.WatchFrames([&] {
        const std::vector<Waiting> standing = StandingInTheQueue();
        longest = std::max(longest, standing.size());
        std::vector<engine::Box> covers;
        for (const char* bubble : {"UIGame/qiPao", "UIGame/sqQiPao"}) {
            if (game.Shown(bubble)) {
                covers.push_back(engine::ScreenBox(*game.Find(bubble)));
            }
        }
        for (engine::SceneObject& coin : game.Find("yuanBao")->Children()) {
            if (coin.IsActiveInScene()) {
                covers.push_back(OnScreen(*coin.Find("picture"), kCoin, kCoinPivot, kCoinPixelsPerUnit));
            }
        }
        std::set<std::pair<std::string, std::size_t>> looks;
        for (const Waiting& one : standing) {
            if (!looks.emplace(one.customer->Owner().Name(), one.customer->Look()).second) {
                ++alikePairs;
            }
            const engine::Box face = OnScreen(*one.look, kFace, kCustomerPivot, kCustomerPixelsPerUnit);
            std::vector<engine::Box> over = covers;
            for (const Waiting& other : standing) {
                // Those lower on the screen are drawn later.
                if (other.look->Position().y < one.look->Position().y) {
                    over.push_back(OnScreen(*other.look, kFigure, kCustomerPivot, kCustomerPixelsPerUnit));
                }
            }
            if (!fault &&
                std::ranges::any_of(over, [&](const engine::Box& box) { return Overlap(box, face); })) {
                fault = fmt::format("at {:.2f} s the face in slot {} is covered", game.Seconds(), one.slot);
            }
        }
    });
    game.Wait(180);
    game.WatchFrames({});
    EXPECT_EQ(fault, std::nullopt);
    EXPECT_GE(longest, 5U) << "the queue was never long";
    EXPECT_EQ(alikePairs, 0) << "frames in which two standing customers were dressed alike";
    EXPECT_EQ(game.TakeErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, QueueFaces, testing::ValuesIn(screen_boxes::kScreens),
                         support::PrintedName());

}  // namespace
}  // namespace OrvModel
