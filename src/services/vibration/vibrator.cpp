/*
 * Tries the timed vibration first and buzzes only when that call returns false.
 */
#include "services/vibration/vibrator.h"

#include "engine/device/device.h"

namespace OrvModel {

void Vibrator::Vibrate(std::int64_t milliseconds) {
    if (!engine::GetDevice().Vibrate(milliseconds)) {
        engine::GetDevice().Buzz();
    }
}

}  // namespace OrvModel
