#pragma once

#include <string>
#include <string_view>

#include "engine/base/random.h"
#include "engine/scene/scene_object.h"

namespace playtest {

class Driver;

namespace autoplay {

/// The two ends of the shop, which does not fit on one screen.
enum class ShopEnd { Yard, Street };

/// The player's eye and finger. It takes a person's time over everything, and it only ever taps and drags:
/// even a list is scrolled by dragging it. Its whims come from a random source of its own.
class Hand {
public:
    explicit Hand(Driver& driver);

    /// The object at a path that begins with a view's name, if it is shown.
    engine::ObjectHandle See(std::string_view path) const;
    /// The k-th shown child, from 0, of a list's content.
    engine::ObjectHandle SeeRow(std::string_view content, int index) const;

    /// False, after a glance, when the widget is hidden or something covers it.
    bool Tap(std::string_view path) { return Tap(See(path)); }
    bool Tap(const engine::ObjectHandle& widget);
    /// For a backdrop that closes its panel: taps it wherever nothing lies over it.
    bool TapFreePart(const engine::ObjectHandle& button);
    /// One of the actors of that layer that are in view. False at once when there is none.
    bool TapAny(int layer);
    void LookAt(ShopEnd end);

    /// Does nothing for about that long.
    void Pause(double seconds);
    bool Chance(float share) { return random_.Float(0, 1) < share; }
    int Pick(int count) { return random_.Int(0, count); }
    double Now() const;

    /// Why the last tap that failed did so.
    const std::string& LastObstacle() const { return lastObstacle_; }

private:
    void DragIntoView(const engine::ObjectHandle& widget);

    Driver& driver_;
    engine::Random random_;
    std::string lastObstacle_;
};

}  // namespace autoplay
}  // namespace playtest
