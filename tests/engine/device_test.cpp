/*
 * Checks that each Vibrate() calls the config's vibrate hook, and does nothing when none is set.
 */
#include "engine_test.h"

namespace {

class Device : public EngineTest {};

TEST_F(Device, VibrationIsHandedToTheDeviceAndIsNothingWithoutOne) {
  int buzzes = 0;
  GameConfig config = Config();
  config.vibrate = [&] { ++buzzes; };
  Reset(config);
  Vibrate();
  Vibrate();
  EXPECT_EQ(buzzes, 2);
  Reset();
  Vibrate();
  EXPECT_EQ(buzzes, 2);
}

}  // namespace
