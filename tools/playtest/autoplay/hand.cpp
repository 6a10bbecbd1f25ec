#include "playtest/autoplay/hand.h"

#include <algorithm>
#include <bit>

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pressable.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_walk.h"
#include "playtest/aim.h"
#include "playtest/driver.h"
#include "playtest/objects.h"
#include "ui/framework/ui_component.h"

namespace playtest::autoplay {
namespace {

using namespace engine;

/// To find a button and move to it.
constexpr double kButtonSeconds = 0.8;
/// Between two taps on the shop's actors.
constexpr double kTapSeconds = 0.4;
/// Every pause is up to this much shorter or longer.
constexpr float kUnevenness = 0.3F;

constexpr int kMostGlances = 100;
constexpr int kMostSwipes = 12;
constexpr double kListSwipeSeconds = 0.6;
/// Of the list's height. A row this far from the middle is near enough, and no swipe is longer.
constexpr float kListReach = 0.4F;

constexpr double kShopSwipeSeconds = 0.2;
constexpr float kShopSwipeLow = 0.3F;
constexpr float kShopSwipeHigh = 0.7F;
// Heights of the camera from which all of the hen house, or all of the street, is in view.
constexpr float kYardHeight = -5;
constexpr float kStreetHeight = -29;

}  // namespace

Hand::Hand(Driver& driver)
    : driver_(driver), random_(driver.GetOptions().seed ^ std::bit_cast<std::uint64_t>(driver.Seconds())) {}

ObjectHandle Hand::See(std::string_view path) const {
    // Most views are absent or hidden most of the time, and to find that out by path searches the whole
    // scene.
    const auto views = OrvModel::Game::Scene().GetComponent<OrvModel::UIComponent>();
    const auto view = views->Get(path.substr(0, path.find('/')));
    if (!view || !view->SceneObject || !view->SceneObject->IsActiveInScene()) {
        return {};
    }
    const ObjectHandle object = driver_.Find(path);
    return object && object->IsActiveInScene() ? object : ObjectHandle();
}

ObjectHandle Hand::SeeRow(std::string_view content, int index) const {
    if (const ObjectHandle list = See(content)) {
        for (SceneObject& row : list->Children()) {
            if (row.IsActive() && index-- == 0) {
                return &row;
            }
        }
    }
    return {};
}

bool Hand::Tap(const ObjectHandle& widget) {
    Pause(kButtonSeconds);
    if (!widget) {
        lastObstacle_ = "a widget that should be there is not";
        return false;
    }
    DragIntoView(widget);
    const Aim aim = AimAt(*widget);
    if (!aim.obstacle.empty()) {
        lastObstacle_ = widget->Path() + " " + aim.obstacle;
        return false;
    }
    driver_.TapAt(aim.Point() / ScreenSize());
    return true;
}

bool Hand::TapFreePart(const ObjectHandle& button) {
    Pause(kButtonSeconds);
    const Box box = ScreenBox(*button);
    for (int attempt = 0; attempt < kMostGlances; ++attempt) {
        const Vec2 point{random_.Float(box.min.x, box.max.x), random_.Float(box.min.y, box.max.y)};
        const Handle<Graphic> hit =
            Box{Vec2(0), ScreenSize()}.Contains(point) ? TopGraphicAt(point) : nullptr;
        const Pressable* pressed = hit ? FindAtOrAbove<Pressable>(&hit->Owner()) : nullptr;
        if (pressed != nullptr && &pressed->Owner() == button.Get()) {
            driver_.TapAt(point / ScreenSize());
            return true;
        }
    }
    lastObstacle_ = button->Path() + " is covered";
    return false;
}

bool Hand::TapAny(int layer) {
    std::vector<ObjectHandle> actors = ObjectsOnLayer(layer);
    if (!actors.empty()) {
        std::ranges::rotate(actors, actors.begin() + Pick(static_cast<int>(actors.size())));
    }
    for (const ObjectHandle& actor : actors) {
        if (const Aim aim = AimAt(*actor); aim.obstacle.empty()) {
            driver_.TapAt(aim.Point() / ScreenSize());
            Pause(kTapSeconds);
            return true;
        }
    }
    return false;
}

void Hand::LookAt(ShopEnd end) {
    const auto isThere = [end] {
        const float height = Camera::Main()->Owner().Position().y;
        return end == ShopEnd::Yard ? height > kYardHeight : height < kStreetHeight;
    };
    for (int swipe = 0; swipe < kMostSwipes && !isThere(); ++swipe) {
        const float x = random_.Float(0, 1);
        Vec2 from{x, kShopSwipeLow};
        Vec2 to{x, kShopSwipeHigh};
        if (end == ShopEnd::Yard) {
            std::swap(from, to);
        }
        // A swipe that began on a widget would not move the shop, and might work a button.
        if (!TopGraphicAt(from * ScreenSize())) {
            driver_.Drag(from, to, kShopSwipeSeconds);
            Pause(kTapSeconds);
        }
    }
}

void Hand::Pause(double seconds) {
    driver_.Wait(seconds * random_.Float(1 - kUnevenness, 1 + kUnevenness));
    driver_.RequireRunning();
}

double Hand::Now() const {
    return driver_.Seconds();
}

void Hand::DragIntoView(const ObjectHandle& widget) {
    const Handle<ScrollView> list = FindAtOrAbove<ScrollView>(widget.Get());
    for (int swipe = 0; list && swipe < kMostSwipes; ++swipe) {
        const Box window = ScreenBox(list->Owner());
        const float reach = window.Size().y * kListReach;
        const Aim aim = AimAt(*widget);
        const float distance = window.Center().y - aim.Point().y;
        if (aim.obstacle.empty() || std::abs(distance) < reach || !list->IsRunning()) {
            return;
        }
        const Vec2 to = window.Center() + Vec2(0, std::copysign(reach, distance));
        driver_.Drag(window.Center() / ScreenSize(), to / ScreenSize(), kListSwipeSeconds);
        Pause(2 * kButtonSeconds);
    }
}

}  // namespace playtest::autoplay
