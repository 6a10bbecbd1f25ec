/*
 * Checks vibration requests as the test device records them: Shock asks for 100 and VERY_LONG for
 * 1000, while a device without a vibrator gets one buzz instead.
 */
#include "services/vibration/vibrator.h"

#include "support/engine_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using VibratorTest = support::EngineTest;

TEST_F(VibratorTest, VibratesForTheLengthOrBuzzesWithoutAVibrator) {
    UnitFactory::Shock();
    UnitFactory::ShockNumber(Vibration::VERY_LONG);
    EXPECT_THAT(device->vibrations, ElementsAre(100, 1000));
    EXPECT_EQ(device->buzzes, 0);

    device->hasVibrator = false;
    Vibrator::Vibrate(Vibration::MEDIUM);
    EXPECT_EQ(device->buzzes, 1);
}

}  // namespace
}  // namespace OrvModel
