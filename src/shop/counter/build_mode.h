#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace OrvModel {

class GuKeMode;

/// The queue, on the counter's object. Slot 0 is at the counter.
class BuildMode final : public engine::Behaviour {
public:
    static constexpr std::size_t kSlots = 6;

    /// The seconds from the shop's entry to each slot.
    static constexpr std::array<float, kSlots> LinePosTimeList{4, 3.5F, 3, 2.5F, 2.5F, 2.5F};

    std::array<engine::Vec3, kSlots> LinePosList{};
    /// Who holds each slot, if anyone.
    std::array<engine::Handle<GuKeMode>, kSlots> LineUpDic;
};

}  // namespace OrvModel
