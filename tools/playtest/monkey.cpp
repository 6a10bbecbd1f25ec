/*
 * Plays at random for a span of simulated time. Each turn picks a point, aimed at something
 * reachable or blind, passes over the quit button, and otherwise taps or drags there before a
 * short pause. The driver takes points as fractions of the screen, while aims and hit tests work
 * in units of `ScreenSize`, hence the conversions on the way.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <bit>
#include <string_view>

#include "engine/base/random.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pressable.h"
#include "engine/ui/widget_walk.h"
#include "playtest/aim.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::string_view kQuitButton = "ouGameBtn";
constexpr float kDragShare = 0.2F;
/// Blind taps alone would seldom get past a panel's small buttons.
constexpr float kAimedShare = 0.6F;
constexpr float kLongestDrag = 0.4F;
constexpr float kLongestPause = 0.3F;

template <class Target>
void AddReachable(std::vector<Vec2>& points) {
    for (const Handle<Target>& target : GetScene().FindAll<Target>()) {
        if (!target->IsRunning()) {
            continue;
        }
        if (const Aim aim = AimAt(target->Owner()); aim.obstacle.empty()) {
            points.push_back(aim.Point() / ScreenSize());
        }
    }
}

Vec2 AnyPoint(Random& random) {
    return Vec2{random.Float(0, 1), random.Float(0, 1)};
}

Vec2 ChoosePoint(Random& random) {
    std::vector<Vec2> points;
    if (random.Float(0, 1) < kAimedShare) {
        AddReachable<Pressable>(points);
        AddReachable<Collider>(points);
    }
    // With nothing in reach an aimed turn becomes a blind one.
    return points.empty() ? AnyPoint(random)
                          : points[static_cast<std::size_t>(random.Int(0, static_cast<int>(points.size())))];
}

bool IsOnQuitButton(Vec2 point) {
    const Handle<Graphic> hit = TopGraphicAt(point * ScreenSize());
    // The topmost graphic may be a label or icon inside the button, so the search climbs to its
    // parents.
    const Pressable* button = hit ? FindAtOrAbove<Pressable>(&hit->Owner()) : nullptr;
    return button != nullptr && button->Owner().Name() == kQuitButton;
}

}  // namespace

void PlayMonkey(Driver& driver, double seconds) {
    // Mixing in the time gives a later call in the same run other moves, while a repeated run gets
    // the same ones.
    Random random(driver.GetOptions().seed ^ std::bit_cast<std::uint64_t>(driver.Seconds()));
    const double end = driver.Seconds() + seconds;
    while (driver.IsRunning() && driver.Seconds() < end) {
        const Vec2 point = ChoosePoint(random);
        if (IsOnQuitButton(point)) {
            // Nothing is tapped, but time still passes, so the loop moves towards its end.
            driver.Wait(Driver::kFrameSeconds);
        } else if (random.Float(0, 1) < kDragShare) {
            const Vec2 to = AnyPoint(random);
            driver.Drag(point, to, random.Float(0, kLongestDrag));
        } else {
            driver.TapAt(point);
        }
        driver.Wait(random.Float(0, kLongestPause));
    }
    if (!driver.IsRunning()) {
        throw Failure("the game has quit");
    }
}

}  // namespace playtest
