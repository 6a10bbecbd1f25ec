#pragma once

#include <string>

#include "core/events/event_id_type.h"
#include "core/events/event_system.h"
#include "core/game.h"

namespace OrvModel {

/// LaiYuan, "source": what has to happen before the main view shows a tip.
enum class TipSource {
    AtOnce = 0,
    /// A video is watched to its end, which also pays.
    PaidVideo = 1,
    /// A video is watched to its end.
    Video = 2,
};

/// How the other views ask the main view for a tip.
inline void RaiseTip(const std::string& text, TipSource source = TipSource::AtOnce, int money = 0) {
    Game::EventSystem().Run(EventIdType::ShowTiShiTxtEvent, text, static_cast<int>(source), money);
}

}  // namespace OrvModel
