#pragma once

#include "general_hospital/head_surgery_game_manager.h"
#include "general_hospital/keys.h"
#include "general_hospital/scenes.h"
#include "support/clinic_scenes_test.h"

namespace general_hospital {

// The hospital's scenes, entered straight, with the narration tapped away.
class HospitalTest : public ClinicScenesTest {
 protected:
  HospitalTest() : ClinicScenesTest(AddScenes, "Outside") {}

  void EnterLevel(int level) {
    Enter(kLevelScenes[level - 1]);
    ASSERT_TRUE(RunUntil([] { return Named("Ready").LocalPosition().y > -600; }, 20));
    RunSeconds(0.5f);
    Tap(Named("Ready"));
    ASSERT_TRUE(RunUntil([] { return !Named("Narration").IsActive(); }, 3));
  }

  // Waits for the tool to come in, and takes it up.
  void TakeUp(std::string_view tool) {
    ASSERT_TRUE(RunUntil([&] { return Named(tool).IsActive(); }, 10));
    RunSeconds(1);
    Grab(tool);
  }
  // Brings the held tool's trigger onto the target and off it again, `times` times.
  void Touch(std::string_view tool, std::string_view target, int times = 1) {
    for (int i = 0; i < times; ++i) {
      CarryTo(tool, target);
      RunFrames(2);
      MovePointer(PointerPosition() + Vec2{160, 0});
      RunFrames(2);
    }
  }

  static HeadSurgeryGameManager& Manager() { return *Find<HeadSurgeryGameManager>(); }
  static float AlphaOf(std::string_view name) { return Named(name).Require<Image>().color.a; }
};

}  // namespace general_hospital
