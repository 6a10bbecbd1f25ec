#pragma once

#include <cstdint>

#include "core/async/while_alive.h"
#include "core/time/timer_component.h"

namespace OrvModel {

/// A pause for a routine of a component or a behaviour: `co_await Delay(this, 800);`. When the owner is gone
/// by the end of the pause, the routine ends there.
template <class Owner>
OrvTask<> Delay(const Owner& owner, std::int64_t milliseconds) {
    return WhileAlive(owner, TimerComponent::Instance()->WaitAsync(milliseconds));
}

}  // namespace OrvModel
