#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/launch.h"
#include "engine/device/clock.h"
#include "engine/engine.h"

namespace playtest {

/// The driver cannot do what it was asked. The text says why.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a played run is made from. The same options and the same commands give the same run.
struct Options {
    std::uint64_t seed = 1;
    /// Empty gives a new save that is removed afterwards.
    std::string saveFolder;
    /// Empty means the game's own.
    std::string assetFolder;
    engine::Date date{2025, 6, 1};
    engine::Vec2 size = engine::kDesignSize;
    /// Without one the device has no locale bridge.
    std::optional<std::string> locale;
    bool offline = false;
    /// Texts by key, stored before the first start.
    std::vector<std::pair<std::string, std::string>> prefs;
    /// Puts what is to be played into each new engine.
    std::function<void(engine::Engine&)> launch = &OrvModel::Launch;
    /// Lets a test watch over a run that something else is playing. It must not act on the game.
    std::function<void()> afterFrame;
};

/// Reads YYYY-MM-DD. Throws `Failure`.
engine::Date ParseDate(std::string_view text);

}  // namespace playtest
