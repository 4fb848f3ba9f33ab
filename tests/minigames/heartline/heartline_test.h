#pragma once

#include "minigames/heartline/circle_movement.h"
#include "minigames/heartline/keys.h"
#include "minigames/heartline/menu_controller.h"
#include "minigames/heartline/scenes.h"
#include "support/clinic_scenes_test.h"

namespace heartline {

// The heart line's real scenes, entered without the hub.
class HeartLineTest : public ClinicScenesTest {
 protected:
  HeartLineTest() : ClinicScenesTest(AddScenes, "Outside") {}

  // Into the game scene, up to its start panel.
  void EnterGame() {
    LoadScene(kGameScene);
    RunSeconds(0.5f);
  }
  static CircleMovement& Heart() { return *Ref(Find<CircleMovement>()); }
  static MenuController& Menu() { return *Ref(MenuController::Instance()); }
  // A finger's tap, down in one frame and up in the next: the game hears the press, and a
  // button the release.
  void FingerTap(Vec2 pixel) {
    Press(pixel);
    Release();
  }
  void TapAnywhere() { FingerTap({360, 300}); }
  void StartLevel() { FingerTap(PixelOf(Named("Start"))); }
  // Taps as fast as a finger can, which keeps the heart in the air for a while.
  void TapTimes(int taps) {
    for (int i = 0; i < taps; ++i) {
      TapAnywhere();
      RunFrames(7);
    }
  }
};

}  // namespace heartline
