/*
 * Reads the engine's clock, on which the other time functions build.
 */
#include "core/time/time_helper.h"

#include "engine/device/clock.h"

namespace OrvModel {

std::int64_t TimeHelper::ClientNow() {
    return engine::GetClock().NowMilliseconds();
}

}  // namespace OrvModel
